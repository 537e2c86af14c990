/*
 * Shows a flat list of PIS/COFINS groups and returns the number of the chosen one. The base tree
 * picker asks for the rows through fill and reports the choice through nodeChosen, which stores
 * the number and closes the window. Closing passes through done, which publishes the number before
 * Escolher tests it.
 */
#include "client/registers/UfrmArvore_PIS_COFINS_CST_Grupo.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

TfrmArvore_PIS_COFINS_CST_Grupo::TfrmArvore_PIS_COFINS_CST_Grupo(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreeGrupos_CST_PIS_COFINS"))
{
    setObjectName(QStringLiteral("frmArvore_PIS_COFINS_CST_Grupo"));
    setWindowTitle(QStringLiteral("Procura Grupo CST PIS COFINS"));
    setFillMode(FillMode::OnShow);
    resize(420, 460);
}

void TfrmArvore_PIS_COFINS_CST_Grupo::fill()
{
    // Closed first so that each filling runs the query again instead of working on rows from an
    // earlier one.
    cdsPG_PIS_COFINS_Grupo.close();
    Abrir_Tabela(cdsPG_PIS_COFINS_Grupo, QStringLiteral("Geral"), QStringLiteral("dspPG_PIS_COFINS_CST_GRUPO"),
                 QStringLiteral("Select *  From PG_PIS_COFINS_CST_Grupo  Order by ID_PIS_COFINS_CST_Grupo "));
    // Without a parent every row becomes a top-level node, so each one can be picked; its key is
    // the group number as text.
    for (cdsPG_PIS_COFINS_Grupo.first(); !cdsPG_PIS_COFINS_Grupo.eof(); cdsPG_PIS_COFINS_Grupo.next())
        addNode(nullptr, cdsPG_PIS_COFINS_Grupo.fieldByName(QStringLiteral("Descr_PIS_COFINS_CST_Grupo"))->asString(),
                QString::number(cdsPG_PIS_COFINS_Grupo.fieldByName(QStringLiteral("ID_PIS_COFINS_CST_Grupo"))->asInteger()));
}

void TfrmArvore_PIS_COFINS_CST_Grupo::nodeChosen(QTreeWidgetItem *node)
{
    if (!node)
        return;
    ID_PIS_COFINS_CST_Grupo = keyOf(node).toString().toInt();
    accept();
}

void TfrmArvore_PIS_COFINS_CST_Grupo::done(int result)
{
    setProperty("ID_PIS_COFINS_CST_Grupo", ID_PIS_COFINS_CST_Grupo);
    vx::TreePicker::done(result);
}

bool TfrmArvore_PIS_COFINS_CST_Grupo::Escolher(QWidget *owner, int &Grupo)
{
    TfrmArvore_PIS_COFINS_CST_Grupo picker(owner);
    vx::showModal(picker);
    // Zero means that no node was chosen, and Grupo keeps the caller's value.
    if (picker.ID_PIS_COFINS_CST_Grupo <= 0)
        return false;
    Grupo = picker.ID_PIS_COFINS_CST_Grupo;
    return true;
}

void registerWindows_UfrmArvore_PIS_COFINS_CST_Grupo()
{
    vx::registerWindow<TfrmArvore_PIS_COFINS_CST_Grupo>(QStringLiteral("TfrmArvore_PIS_COFINS_CST_Grupo"));
}
