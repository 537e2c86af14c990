/*
 * Sets up the list of stored daily schedules on the shared list window, giving it the table
 * description and grid columns and printing one row on request. The base class does the filtering
 * and the reading of the current key. Control comes back here through Imprimir_Linha_Atual, where
 * the daily schedule report is opened for that key within the last filtered range.
 */
#include "client/edi/UfrmEDI_Programacao_Diaria.h"

#include "client/edi/Interpretar_Layout.h"
#include "client/edi/UrptInterpretar_Layout_Programacao_Diaria.h"

#include "platform/widgets/WindowRegistry.h"

// Called in the constructor's initialiser list, before the base part exists, which is why it is
// static and uses no member.
const Lista_EDI &TfrmEDI_Programacao_Diaria::Lista_EDI_Programacao_Diaria()
{
    // The values follow the member order of Lista_EDI. The date field is
    // Programa_Atual_Data_Emissao, the issue of the current programme; filtering by the previous
    // programme's date would list other rows. With false the end of the range is the bare date,
    // without a closing hour.
    static const Lista_EDI lista{QStringLiteral("EDI_Programacao_Diaria"), QStringLiteral("Select * From EDI_Programacao_Diaria"), QStringLiteral("ID_Programacao_Diaria"), QStringLiteral("Programa_Atual_Data_Emissao"), false,
                                 QStringLiteral("Programação Diária de Peças / Materiais"), QStringLiteral("Obrigatório informar o Tipo de Programação Diária")};
    // One shared object, built on first use and never destroyed before the program ends, so
    // handing out a reference is sound.
    return lista;
}

// Field, heading and display format of each grid column, left to right. The base constructor turns
// the literals into grid columns, so a new column needs just one more entry whose field the select
// returns. Only the two accumulated quantities carry the EDI quantity format; the others pass an
// empty one.
TfrmEDI_Programacao_Diaria::TfrmEDI_Programacao_Diaria(QWidget *owner)
    : TfrmEDI_Lista(owner, Lista_EDI_Programacao_Diaria(), QStringLiteral("cdsEDI_Programacao_Diaria"), {
                                                                                                            {"ID_Programacao_Diaria", "Programação", ""},
                                                                                                            {"CNPJ_CPF_Transmissor", "CNPJ Transmissor", ""},
                                                                                                            {"CNPJ_CPF_Receptor", "CNPJ Receptor", ""},
                                                                                                            {"Programa_Atual_Identificacao", "ID. Progr. Atual", ""},
                                                                                                            {"Programa_Atual_Data_Emissao", "Emissão Prog. Atual", ""},
                                                                                                            {"Programa_Anterior_Identificacao", "ID. Prog. Anterior", ""},
                                                                                                            {"Programa_Anterior_Data_Emissao", "Emissão Progr. Anterior", ""},
                                                                                                            {"Cod_Material_do_Cliente", "Cód. Mat. Cliente", ""},
                                                                                                            {"Cod_Material_do_Fornecedor", "Cód. Mat. Fornecedor", ""},
                                                                                                            {"Ultima_NF_Numero", "Última NF", ""},
                                                                                                            {"Ultima_NF_Serie", "Última NF Série", ""},
                                                                                                            {"Ultima_NF_Data_Emissao", "Última NF Emissão", ""},
                                                                                                            {"Ultima_NF_Data_Entrega", "Última NF Entrega", ""},
                                                                                                            {"Tipo_de_Programacao", "Tipo Programação", ""},
                                                                                                            {"Tipo_de_Fornecimento", "Tipo Fornecimento", ""},
                                                                                                            {"Proposito_da_Transacao", "Propósito Transação", ""},
                                                                                                            {"Qtde_Entregue_Acumulada", "Qtde. Entrega Acumulada", kQuantidade_EDI},
                                                                                                            {"Qtde_Necessaria_Acumulada", "Qtde. Necessária Acumulada", kQuantidade_EDI},
                                                                                                            {"Unidade_de_Medida", "UN. Medida", ""},
                                                                                                        })
{
    // Follows the base constructor so that the name and title given here are the ones that stay.
    setObjectName(QStringLiteral("frmEDI_Programacao_Diaria"));
    setWindowTitle(QStringLiteral("Programação Diária de Peça/Material"));
}

void TfrmEDI_Programacao_Diaria::Imprimir_Linha_Atual(qint64 Chave)
{
    // Lives only for this call, so the preview has to be finished with the report by the time
    // Visualizar returns.
    TrptInterpretar_Layout_Programacao_Diaria impressao(this);
    // Opens the report's data first, by key and by the range stored at the last filter. Visualizar
    // comes second because it shows what was opened here.
    impressao.Abrir(Chave, Condicao_Periodo());
    impressao.Visualizar();
}

void registerWindows_UfrmEDI_Programacao_Diaria()
{
    // Registered under the full class name, T included; the object name set in the constructor
    // drops it.
    vx::registerWindow<TfrmEDI_Programacao_Diaria>(QStringLiteral("TfrmEDI_Programacao_Diaria"));
}
