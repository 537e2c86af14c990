/*
 * Lays out two grids with a button panel between them, and makes the bold label used with that
 * row. The parts go into the row in the order of the calls. Nothing here moves records: the
 * caller's two callbacks are handed to the buttons, and the returned struct points at the widgets.
 */
#include "platform/widgets/DualGrids.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"

#include <QLabel>

namespace vx {

DualGrids addDualGrids(FormBuilder &form, const DualGridSide &disponiveis, const DualGridSide &selecionados,
                       std::function<void()> adicionar, std::function<void()> remover)
{
    DualGrids row;
    auto listas = form.row();
    auto esquerda = listas.group(disponiveis.group, disponiveis.title);
    row.disponiveis = esquerda.add(disponiveis.grid, new DBGrid(disponiveis.source), disponiveis.title);
    auto botoes = listas.group(QStringLiteral("pnlBotoes"), QString());
    // This stretch and the one after the buttons share the spare room, which keeps the pair in the
    // middle.
    botoes.stretch();
    row.btnAdicionar = botoes.button(QStringLiteral("btnAdicionar"), QStringLiteral("Adicionar"), std::move(adicionar));
    row.btnRemover = botoes.button(QStringLiteral("btnRemover"), QStringLiteral("Remover"), std::move(remover));
    botoes.stretch();
    auto direita = listas.group(selecionados.group, selecionados.title);
    row.selecionados = direita.add(selecionados.grid, new DBGrid(selecionados.source), selecionados.title);
    row.disponiveis->setReadOnly(true);
    row.selecionados->setReadOnly(true);
    return row;
}

QLabel *addBoldLabel(FormBuilder &form, const QString &name)
{
    QLabel *label = form.label(name, QString());
    // The change is made on a copy of the font, so it shows only once setFont() hands it back.
    QFont negrito = label->font();
    negrito.setBold(true);
    label->setFont(negrito);
    return label;
}

} // namespace vx
