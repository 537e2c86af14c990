/*
 * Lays out the list of electronic surplus lots and shows it in a maximised preview. The
 * constructor describes the page and connects it to the public dataset through rows_, so the
 * caller can load the rows and set the user line afterwards, as long as both are done before
 * Visualizar.
 */
#include "client/stock/UrptCE_Inventario_Eletronico_Sobras_Eletronicas.h"

#include "client/stock/Relatorio_Inventario_Eletronico.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/Modal.h"

TrptCE_Inventario_Eletronico_Sobras_Eletronicas::TrptCE_Inventario_Eletronico_Sobras_Eletronicas(QWidget *owner)
    : owner_(owner), rows_(cdsCE_Inventario_Item_Sobras_Eletronicas)
{
    qrpCE_Inventario_Eletronico_Sobras_Eletronicas.setSource(&rows_);
    // Nothing is printed under "Justificativa": the column is left for writing on the paper.
    qrlUsuario = &Relatorio_Inventario_Eletronico::Montar(qrpCE_Inventario_Eletronico_Sobras_Eletronicas,
                                                          QStringLiteral("Lista Sobras Eletrônicas - Inventário"),
                                                          {{"Proprietário", "Proprietario_do_Lote", "", 35},
                                                           {"Tipo de Material", "Descricao_Tipo_Produto", "", 30},
                                                           {"Qtde", "Quantidade", "#,##0.000", 20},
                                                           {"Valor Total", "Valor_Total", "#,##0.00", 24},
                                                           {"Lote", "Numero_de_Lote", "", 20},
                                                           {"Descrição", "Descricao_Lote", "", 60},
                                                           {"Justificativa", "", "", 35},
                                                           {"Localização", "Descr_Localizacao", "", 35}});
}

void TrptCE_Inventario_Eletronico_Sobras_Eletronicas::Visualizar()
{
    // layout() is evaluated before the window is built, so the rows and texts must be in place by
    // now; later changes to them need a new call.
    vx::report::ReportPreview janela(qrpCE_Inventario_Eletronico_Sobras_Eletronicas.layout(), owner_);
    // Adding the flag with | keeps whatever other state bits the window already has.
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
