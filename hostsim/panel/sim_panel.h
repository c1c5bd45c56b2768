// The property panel: its pages (the host's system page first), their controls in creation order,
// and the panel's event registry. The panel answers IPropertyTabs itself.
#pragma once

#include <string>
#include <vector>

#include "handler_list.h"
#include "sim_controls.h"

namespace hostsim {

// One page; it answers IPropertyControls for its own controls.
class SimPage : public SimObject, public virtual vtapi::IPropertyTab, public virtual vtapi::IPropertyControls {
public:
    SimPage(std::wstring caption, bool system) : caption_(std::move(caption)), system_(system) {}

    vtapi::SmartPtr<vtapi::IPropertyControls> GetControls() override;
    void SetVisible(bool visible) override { visible_ = visible; }
    vtapi::SmartPtr<vtapi::IPropertyControl> AddControl(vtapi::vtControlKindEnum kind) override;

    const std::wstring& caption() const { return caption_; }
    bool isSystem() const { return system_; }
    bool visible() const { return visible_; }
    const std::vector<vtapi::SmartPtr<SimControl>>& controls() const { return controls_; }

private:
    std::wstring caption_;
    bool system_;
    bool visible_ = true;
    std::vector<vtapi::SmartPtr<SimControl>> controls_;
};

class SimPanelEvents : public SimObject, public virtual vtapi::IPropertyPanelEvents {
public:
    using Control = vtapi::SmartPtr<vtapi::IPropertyControl>;

    void SetButtonClickHandler(std::wstring owner, const vtapi::Callback<bool(int)>& fn) override {
        buttonClick.set(owner, fn);
    }
    void SetChangeControlValueHandler(std::wstring owner,
                                      const vtapi::Callback<void(const Control&)>& fn) override {
        changeValue.set(owner, fn);
    }
    void SetControlCommandHandler(std::wstring owner,
                                  const vtapi::Callback<void(const Control&, int)>& fn) override {
        controlCommand.set(owner, fn);
    }
    void SetButtonUpdateHandler(std::wstring owner, const vtapi::Callback<bool(int, bool&, int&)>& fn) override {
        buttonUpdate.set(owner, fn);
    }
    void RemoveHandlers(std::wstring owner) override;

    HandlerList<bool(int)> buttonClick;
    HandlerList<void(const Control&)> changeValue;
    HandlerList<void(const Control&, int)> controlCommand;
    HandlerList<bool(int, bool&, int&)> buttonUpdate;
};

class SimPanel : public SimObject, public virtual vtapi::IPropertyPanel, public virtual vtapi::IPropertyTabs {
public:
    SimPanel();

    void SetFlags(int flags) override { flags_ = flags; }
    void SetStyle(int style) override { style_ = style; }
    void SetCaption(std::wstring caption) override { caption_ = std::move(caption); }
    vtapi::SmartPtr<vtapi::IPropertyTabs> GetTabs() override;
    vtapi::SmartPtr<vtapi::IPropertyPanelEvents> GetEvents() override;
    vtapi::SmartPtr<vtapi::IPropertyTab> GetSystemTab() override;
    vtapi::SmartPtr<vtapi::IPropertyTab> AddTab(std::wstring caption) override;

    int flags() const { return flags_; }
    int style() const { return style_; }
    const std::wstring& caption() const { return caption_; }
    // Every page, the system page first.
    const std::vector<vtapi::SmartPtr<SimPage>>& pages() const { return pages_; }
    SimPanelEvents& events() { return *events_; }

    // The user's view: a control can be reached only while it and its page are shown.
    struct Placed {
        SimPage* page = nullptr;
        SimControl* control = nullptr;
        bool reachable() const { return page->visible() && control->visible(); }
    };
    std::vector<Placed> allControls() const;

    // Every page and control as the user sees them now: id, kind, caption, value and visibility.
    std::wstring listing() const;

private:
    int flags_ = 0;
    int style_ = 0;
    std::wstring caption_;
    std::vector<vtapi::SmartPtr<SimPage>> pages_;
    vtapi::SmartPtr<SimPanelEvents> events_;
};

}  // namespace hostsim
