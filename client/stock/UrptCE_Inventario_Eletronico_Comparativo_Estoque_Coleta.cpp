/*
 * Lays out the list of inventory lots still missing and shows it in a preview. The constructor
 * builds the page once and ties it to the public dataset through rows_; the caller then fills that
 * dataset and the user line before calling Visualizar, which prints what they hold at that moment.
 */
#include "client/stock/UrptCE_Inventario_Eletronico_Comparativo_Estoque_Coleta.h"

#include "client/stock/Relatorio_Inventario_Eletronico.h"

#include "platform/report/Output.h"

TrptCE_Inventario_Eletronico_Comparativo_Estoque_Coleta::TrptCE_Inventario_Eletronico_Comparativo_Estoque_Coleta(QWidget *owner)
    : owner_(owner), rows_(cdsComparativo_Estoque_Coleta)
{
    qrpCE_Inventario_Eletronico_Comparativo_Estoque_Coleta.setSource(&rows_);
    // A column is given as title, field name, display format and width, and the eight widths add
    // up to 259. Montar returns a reference to a text item of the report, so qrlUsuario is a
    // borrowed pointer that must not be deleted.
    qrlUsuario = &Relatorio_Inventario_Eletronico::Montar(qrpCE_Inventario_Eletronico_Comparativo_Estoque_Coleta,
                                                          QStringLiteral("Lista Materiais Faltantes - Inventário"),
                                                          {{"Proprietário", "Proprietario_do_Lote", "", 35},
                                                           {"Tipo de Material", "Descricao_Tipo_Produto", "", 30},
                                                           {"Qtde", "Saldo_Inventario", "#,##0.000", 20},
                                                           {"Lote", "Numero_de_Lote", "", 20},
                                                           {"Descrição", "Descricao_Lote", "", 60},
                                                           {"Almoxarifado", "Nome_Almoxarifado", "", 30},
                                                           {"Fornecedor", "Fornecedor_do_Lote", "", 30},
                                                           {"Localização", "Descr_Localizacao", "", 34}});
}

void TrptCE_Inventario_Eletronico_Comparativo_Estoque_Coleta::Visualizar()
{
    vx::report::preview(qrpCE_Inventario_Eletronico_Comparativo_Estoque_Coleta, owner_);
}
