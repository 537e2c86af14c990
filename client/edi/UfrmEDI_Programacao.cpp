/*
 * Supplies what sets the delivery schedule list apart from the shared list window: the table
 * description, the grid columns and the report for one row. The base constructor receives the
 * description and columns and builds the window from them; filtering stays entirely in the base.
 * When the user prints, the base reads the key of the current row and calls back into
 * Imprimir_Linha_Atual, which opens the report with that key and the last filtered range.
 */
#include "client/edi/UfrmEDI_Programacao.h"

#include "client/edi/Interpretar_Layout.h"
#include "client/edi/UrptInterpretar_Layout_Programacao.h"

#include "platform/widgets/WindowRegistry.h"

// Static because the constructor needs the description while the base class is still being built,
// when no member of this object can be used yet.
const Lista_EDI &TfrmEDI_Programacao::Lista_EDI_Programacao()
{
    // Initialised by position, in the order of the Lista_EDI members. Most are strings, so two
    // swapped values would still compile and end up in the wrong part of the select or the window.
    // The false makes the end date a plain date bound: a range of 1 to 31 March compares
    // Programa_Data_Emissao with the two dates alone, without a closing hour.
    static const Lista_EDI lista{QStringLiteral("EDI_Programacao"), QStringLiteral("Select * From EDI_Programacao"), QStringLiteral("ID_Programacao"), QStringLiteral("Programa_Data_Emissao"), false,
                                 QStringLiteral("Programação de Peças / Materiais"), QStringLiteral("Obrigatório informar o Tipo de Programação")};
    // The object is built on the first call and lives until the program ends, so the reference
    // stays valid; the base window keeps its own copy anyway.
    return lista;
}

// Each entry is field, heading and display format, shown in this order. A field name has to match
// a column the select returns. The accumulated quantities and the minimum lot use the shared EDI
// quantity format; an empty format sets none. Removing the ID_Programacao column would not affect
// printing, because the key is read from the dataset and not from the grid.
TfrmEDI_Programacao::TfrmEDI_Programacao(QWidget *owner)
    : TfrmEDI_Lista(owner, Lista_EDI_Programacao(), QStringLiteral("cdsEDI_Programacao"), {
                                                                                              {"ID_Programacao", "Programação", ""},
                                                                                              {"CNPJ_CPF_Transmissor", "Transmissor", ""},
                                                                                              {"CNPJ_CPF_Receptor", "Receptor", ""},
                                                                                              {"Programa_Identificacao", "ID. Programa", ""},
                                                                                              {"Programa_Data_Emissao", "Emissão Programa", ""},
                                                                                              {"Programa_Identificacao_Anterior", "ID. Programa Anterior", ""},
                                                                                              {"Programa_Data_Emissao_Anterior", "Emissão Programa Anterior", ""},
                                                                                              {"Pedido_de_Compra", "Pedido Compra", ""},
                                                                                              {"Cod_Material_do_Cliente", "Cód. Material Cliente", ""},
                                                                                              {"Cod_Material_do_Fornecedor", "Cód. Material Fornecedor", ""},
                                                                                              {"Pedido_da_Revenda", "Pedido Revenda", ""},
                                                                                              {"Tipo_de_Fornecimento", "Tipo Fornecimento", ""},
                                                                                              {"Tipo_de_Programacao", "Tipo Programação", ""},
                                                                                              {"Tipo_de_Pedido_da_Revenda", "Tipo Pedido Revenda", ""},
                                                                                              {"ID_Tipo_Transporte", "Tipo Transporte", ""},
                                                                                              {"Qualificacao_da_Programacao", "Qualificação Programação", ""},
                                                                                              {"Ultima_NF_Numero", "Última NF", ""},
                                                                                              {"Ultima_NF_Serie", "Última Série", ""},
                                                                                              {"Ultima_NF_Data_Emissao", "Última NF Emissão", ""},
                                                                                              {"Ultima_NF_Quantidade", "Última NF Quantidade", ""},
                                                                                              {"Unidade_de_Medida", "Unidade Medida", ""},
                                                                                              {"Ultima_NF_Data_Entrega", "Última NF Data Entrega", ""},
                                                                                              {"Qtde_Entregue_Acumulada", "Qtde. Entregue Acumulada", kQuantidade_EDI},
                                                                                              {"Qtde_Necessaria_Acumulada", "Qtde. Necessária Acumulada", kQuantidade_EDI},
                                                                                              {"Qtde_Lote_Minimo", "Lote Mínimo", kQuantidade_EDI},
                                                                                              {"Data_Liberacao_Producao", "Liberação Produção", ""},
                                                                                              {"Data_Liberacao_Materia_Prima", "Liberação Matéria Prima", ""},
                                                                                          })
{
    // Set after the base constructor has run, so these are the values that remain for this window.
    setObjectName(QStringLiteral("frmEDI_Programacao"));
    setWindowTitle(QStringLiteral("Programação de Peças / Materiais - Enviados / Recebidos"));
}

void TfrmEDI_Programacao::Imprimir_Linha_Atual(qint64 Chave)
{
    // The report is a local object and is gone when the method returns; nothing may keep a pointer
    // to it after Visualizar.
    TrptInterpretar_Layout_Programacao impressao(this);
    // Abrir selects the row before Visualizar shows it. The condition is the range of the last
    // filter, which matches the listed row even if the date boxes were edited since.
    impressao.Abrir(Chave, Condicao_Periodo());
    impressao.Visualizar();
}

void registerWindows_UfrmEDI_Programacao()
{
    // The text is the name under which the window is registered, with the leading T that the
    // object name lacks. Changing it means changing whoever opens the window by that name.
    vx::registerWindow<TfrmEDI_Programacao>(QStringLiteral("TfrmEDI_Programacao"));
}
