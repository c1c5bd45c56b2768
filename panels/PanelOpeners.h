// Each command kind's panel, run on the record; each returns when its panel has ended. They are
// defined beside their panel classes, where the classes' members are compiled anyway, so that the
// command table names a panel without compiling its shell and pages again.
#pragma once

class TesmarBuilder;

void openCylindricalPipesPanel(TesmarBuilder& record, int command, bool isEditMode);
void openConicalPipesPanel(TesmarBuilder& record, int command, bool isEditMode);
void openTransitionalPipes1Panel(TesmarBuilder& record, int command, bool isEditMode);
void openTransitionalPipes2Panel(TesmarBuilder& record, int command, bool isEditMode);
void openShapedPipesPanel(TesmarBuilder& record, int command, bool isEditMode);
void openTee1Panel(TesmarBuilder& record, int command, bool isEditMode);
void openTee2Panel(TesmarBuilder& record, int command, bool isEditMode);
void openTee3Panel(TesmarBuilder& record, int command, bool isEditMode);
void openTee4Panel(TesmarBuilder& record, int command, bool isEditMode);
void openTee5Panel(TesmarBuilder& record, int command, bool isEditMode);
void openElbow1Panel(TesmarBuilder& record, int command, bool isEditMode);
void openElbow2Panel(TesmarBuilder& record, int command, bool isEditMode);
void openElbow3Panel(TesmarBuilder& record, int command, bool isEditMode);
void openElbow4Panel(TesmarBuilder& record, int command, bool isEditMode);
