// The interactive processes a panel runs in: Run blocks while the scripted user works the panel,
// and ends the process once OK or Cancel has closed it (or the session has nothing more to do).
#pragma once

#include "handler_list.h"
#include "sim_panel.h"

namespace hostsim {

class SimApplication;

class SimProcess : public SimObject, public virtual vtapi::IProcess {
public:
    explicit SimProcess(SimApplication& app) : app_(app) {}

    void SetPropertyPanel(vtapi::SmartPtr<vtapi::IPropertyPanel> panel) override { panel_ = std::move(panel); }
    void Run(int mode, int flags) override;

    // The panel attached, when it is one of ours.
    SimPanel* panel() const { return implOf<SimPanel>(panel_); }
    bool running() const { return running_; }
    bool ended() const { return ended_; }
    // The host ends the process: a drawing's placement is asked once more, the end handlers run.
    void end();

protected:
    virtual void askPlacementOnce() {}
    virtual void callEndHandlers() = 0;

private:
    SimApplication& app_;
    vtapi::SmartPtr<vtapi::IPropertyPanel> panel_;
    bool running_ = false;
    bool ended_ = false;
};

class SimProcess3DEvents : public SimObject, public virtual vtapi::IProcess3DEvents {
public:
    using Object = vtapi::SmartPtr<vtapi::IVortanAPIObject>;

    void SetFilterObjectsHandler(std::wstring owner, const vtapi::Callback<bool(const Object&)>& fn) override {
        filterObjects.set(owner, fn);
    }
    void SetPlacementChangedHandler(std::wstring owner, const vtapi::Callback<bool(const Object&)>& fn) override {
        placementChanged.set(owner, fn);
    }
    void SetEndProcessHandler(std::wstring owner, const vtapi::Callback<bool()>& fn) override {
        endProcess.set(owner, fn);
    }
    void RemoveHandlers(std::wstring owner) override {
        filterObjects.remove(owner);
        placementChanged.remove(owner);
        endProcess.remove(owner);
    }

    HandlerList<bool(const Object&)> filterObjects;
    HandlerList<bool(const Object&)> placementChanged;
    HandlerList<bool()> endProcess;
};

class SimProcess2DEvents : public SimObject, public virtual vtapi::IProcess2DEvents {
public:
    void SetPlacementChangedHandler(std::wstring owner,
                                    const vtapi::Callback<bool(double, double, double, bool)>& fn) override {
        placementChanged.set(owner, fn);
    }
    void SetEndProcessHandler(std::wstring owner, const vtapi::Callback<bool()>& fn) override {
        endProcess.set(owner, fn);
    }
    void RemoveHandlers(std::wstring owner) override {
        placementChanged.remove(owner);
        endProcess.remove(owner);
    }

    HandlerList<bool(double, double, double, bool)> placementChanged;
    HandlerList<bool()> endProcess;
};

class SimProcess3D : public SimProcess, public virtual vtapi::IProcess3D {
public:
    explicit SimProcess3D(SimApplication& app) : SimProcess(app), events_(makeObject<SimProcess3DEvents>()) {}

    vtapi::SmartPtr<vtapi::IProcess3DEvents> GetEvents() override {
        return vtapi::SmartPtr<vtapi::IProcess3DEvents>(events_.get());
    }
    SimProcess3DEvents& events() { return *events_; }

protected:
    void callEndHandlers() override { events_->endProcess.call(); }

private:
    vtapi::SmartPtr<SimProcess3DEvents> events_;
};

class SimProcess2D : public SimProcess, public virtual vtapi::IProcess2D {
public:
    explicit SimProcess2D(SimApplication& app) : SimProcess(app), events_(makeObject<SimProcess2DEvents>()) {}

    vtapi::SmartPtr<vtapi::IProcess2DEvents> GetEvents() override {
        return vtapi::SmartPtr<vtapi::IProcess2DEvents>(events_.get());
    }
    SimProcess2DEvents& events() { return *events_; }

protected:
    // The drawing is asked where the panel's object would go; the library answers whether it
    // still wants to be asked, which the host does not need once the panel is closed.
    void askPlacementOnce() override { events_->placementChanged.call(0.0, 0.0, 0.0, false); }
    void callEndHandlers() override { events_->endProcess.call(); }

private:
    vtapi::SmartPtr<SimProcess2DEvents> events_;
};

// Plays the application's session on the process's panel; returns when the process has ended.
void playSession(SimApplication& app, SimProcess& process);

}  // namespace hostsim
