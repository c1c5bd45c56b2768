// The run of one command kind: the record, the panel, then the ticked outputs in the documents
// that fit the active one. Fourteen entry functions share one frame; a kind differs only in its
// data (CommandKind).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/OutputBuilders.h"
#include "core/TesmarBuilder.h"

struct CommandKind {
    vtapi::vtDocumentTypeEnum modelDocument;                // part (4) or assembly (5)
    const FormatSheet& (*drawingSheet)(const TesmarBuilder&);  // applied to every drawing prepared
    std::vector<std::wstring> (*componentFiles)(const TesmarBuilder&);  // closed before an edit rebuild
};

// Runs the panel on the record; returns when the panel has ended.
using PanelRun = std::function<void(TesmarBuilder&)>;

struct CommandOutputs {
    BuildFn drawing;
    BuildFn model;
    BuildFn fragment;
};

const CommandOutputs& libraryOutputs();

// The frame of every entry function.
void runCommandKind(const CommandKind& kind, Document& active, bool isEditMode, const PanelRun& panel,
                    const CommandOutputs& outputs);

// The kinds by entry function, for the tests of the frame.
extern const CommandKind kSinglePartKind;
extern const CommandKind kOffsetPipeKind, kTee1Kind, kTee2Kind, kTee3Kind, kTee4Kind, kTee5Kind;
extern const CommandKind kElbow1Kind, kElbow2Kind, kElbow3Kind, kElbow4Kind;

void CreatePropertyPanel_CylindricalPipes(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_ConicalPipes(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_TransitionalPipes_Type1(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_TransitionalPipes_Type2(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_ShapedPipes(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_Tee_1(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_Tee_2(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_Tee_3(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_Tee_4(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_Tee_5(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_Tap_1(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_Tap_2(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_Tap_3(int command, Document& document, bool isEditMode);
void CreatePropertyPanel_Tap_4(int command, Document& document, bool isEditMode);
