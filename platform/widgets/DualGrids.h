#pragma once
// The "available | Adicionar/Remover | selected" row of the windows that link a record to
// items of a list: two read-only grids side by side with the two buttons between them.

#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace vx {

class DBGrid;
class DataSource;
class FormBuilder;

struct DualGridSide {
    QString group; // object name of the group box
    QString grid;  // object name of the grid
    QString title; // the group's title, also the grid's accessible name
    DataSource *source = nullptr;
};

struct DualGrids {
    DBGrid *disponiveis = nullptr;
    DBGrid *selecionados = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnRemover = nullptr;
};

// Adds the row to form: the grids are read-only; the buttons are "btnAdicionar" and
// "btnRemover" in a panel "pnlBotoes", centred between the grids.
DualGrids addDualGrids(FormBuilder &form, const DualGridSide &disponiveis, const DualGridSide &selecionados,
                       std::function<void()> adicionar, std::function<void()> remover);

// A bold label without text above the row (the linked record's name).
QLabel *addBoldLabel(FormBuilder &form, const QString &name);

} // namespace vx
