/*
 * Turns a base data-entry window into a plain picker by hiding its editing and filter buttons,
 * removing the form page's tab and leaving a read-only grid that selects whole rows.
 */
#include "client/production/Producao_Lista.h"

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/widgets/DBGrid.h"

void Mostrar_Somente_a_Lista(TfrmPadraoCadastro &Janela)
{
    for (QToolButton *b : {Janela.btnIncluir, Janela.btnExcluir, Janela.btnAlterar, Janela.btnconfirmar, Janela.btnCancelar,
                           Janela.btnFiltrar})
        b->setVisible(false);
    // The base browsing switch leaves the grid page alone; the form page never shows.
    Janela.tbsTabela->setProperty("Tag", 1);
    Janela.tbsFormulario->setProperty("Tag", 1);
    Janela.pcPadrao->setTabVisible(Janela.pcPadrao->indexOf(Janela.tbsFormulario), false);
    // The grid page is made current explicitly, so the window doesn't depend on which page was
    // showing before.
    Janela.pcPadrao->setCurrentWidget(Janela.tbsTabela);
    Janela.DBGPadrao->setReadOnly(true);
    Janela.DBGPadrao->setSelectionBehavior(QAbstractItemView::SelectRows);
}
