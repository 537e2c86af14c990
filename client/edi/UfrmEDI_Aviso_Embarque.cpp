/*
 * Lists the stored ship notices in a window whose behaviour comes from TfrmEDI_Lista. This class
 * gives the base two things at construction, the description of the list (table, statement, key,
 * date column and texts) and the grid columns, and overrides the printing of one row. For a print,
 * the row's key arrives from the base, is joined with the base's period condition and goes to a
 * report object that opens its data and then shows it. The window is made available by its class
 * name through the registration function at the end.
 */
#include "client/edi/UfrmEDI_Aviso_Embarque.h"

#include "client/edi/Interpretar_Layout.h"
#include "client/edi/UrptInterpretar_Layout_Aviso_de_Embarque.h"

#include "platform/widgets/WindowRegistry.h"

// The description is built on the first call and then lives until the program ends, so the
// reference returned stays valid. Being static, the method can be called while the base class is
// still being constructed, which the constructor below does. The values are matched by position,
// so their order must follow the declaration of Lista_EDI.
const Lista_EDI &TfrmEDI_Aviso_Embarque::Lista_EDI_Aviso_Embarque()
{
    static const Lista_EDI lista{QStringLiteral("EDI_Aviso_Embarque"), QStringLiteral("Select * From EDI_Aviso_Embarque"), QStringLiteral("ID_Aviso_Embarque"), QStringLiteral("NF_Data_Emissao"), true,
                                 QStringLiteral("Avisos de Embarque"), QStringLiteral("Obrigatório selecionar o Tipo de Aviso de Embarque")};
    return lista;
}

// Each column is a field name, a caption and a display format. The statement is a "Select *", so
// the field names must be those of the table's own columns. Money columns take kValor_EDI, which
// shows two decimals even for zero (0.00); an empty format is given to codes, dates and rates. The
// order here is the order in which the columns are handed to the base.
TfrmEDI_Aviso_Embarque::TfrmEDI_Aviso_Embarque(QWidget *owner)
    : TfrmEDI_Lista(owner, Lista_EDI_Aviso_Embarque(), QStringLiteral("cdsEDI_Aviso_Embarque"), {
                                                                                                    {"ID_Aviso_Embarque", "Aviso Embarque", ""},
                                                                                                    {"CNPJ_CPF_Transmissor", "CNPJ Transmissor", ""},
                                                                                                    {"CNPJ_CPF_Receptor", "CNPJ Receptor", ""},
                                                                                                    {"NF_Numero", "Nota Fiscal", ""},
                                                                                                    {"NF_Data_Emissao", "Emissão", ""},
                                                                                                    {"NF_Serie", "Série", ""},
                                                                                                    {"CFOP", "CFOP", ""},
                                                                                                    {"ICMS_Base", "Base ICMS", kValor_EDI},
                                                                                                    {"ICMS_Desconto", "Desconto ICMS", kValor_EDI},
                                                                                                    {"ICMS_Valor_Total", "Valor Total ICMS", kValor_EDI},
                                                                                                    {"IPI_Valor_Total", "Valor Total IPI", kValor_EDI},
                                                                                                    {"IRRF_Aliquota", "Alíquota IRRF", ""},
                                                                                                    {"IRRF_Base", "Base IRRF", kValor_EDI},
                                                                                                    {"IRRF_Valor_Total", "Valor Total IRRF", kValor_EDI},
                                                                                                    {"ISS_Aliquota", "Alíquota ISS", ""},
                                                                                                    {"ISS_Base", "Base ISS", kValor_EDI},
                                                                                                    {"ISS_Valor_Total", "Valor Total ISS", kValor_EDI},
                                                                                                    {"INSS_Base", "Base INSS", kValor_EDI},
                                                                                                    {"INSS_Valor_Total", "Valor Total INSS", kValor_EDI},
                                                                                                    {"Valor_Frete", "Valor Frete", kValor_EDI},
                                                                                                    {"Valor_Seguro", "Valor Seguro", kValor_EDI},
                                                                                                    {"Valor_Despesas_Acessorias", "Valor Despesas Acessórias", kValor_EDI},
                                                                                                    {"Valor_Desconto", "Valor Desconto", kValor_EDI},
                                                                                                    {"Valor_Total_NF", "Valor Total NF", kValor_EDI},
                                                                                                    {"Data_Embarque_Mercadoria", "Embarque Mercadoria", ""},
                                                                                                    {"CNPJ_CPF_Local_Faturamento", "Local Faturamento", ""},
                                                                                                    {"CNPJ_CPF_Local_Cobranca", "Local Cobrança", ""},
                                                                                                    {"CNPJ_CPF_Local_Entrega", "Local Entrega", ""},
                                                                                                })
{
    setObjectName(QStringLiteral("frmEDI_Aviso_Embarque"));
    setWindowTitle(QStringLiteral("Avisos de Embarque Enviados / Recebidos"));
}

// Chave is the key of the row to print, an ID_Aviso_Embarque as named in the list description. The
// period condition goes along with it, so the report is opened with both the key and the period.
void TfrmEDI_Aviso_Embarque::Imprimir_Linha_Atual(qint64 Chave)
{
    // The report lives only for this call and has the window as its owner. Abrir has to come
    // before Visualizar, since it loads the rows to be shown.
    TrptInterpretar_Layout_Aviso_de_Embarque impressao(this);
    impressao.Abrir(Chave, Condicao_Periodo());
    impressao.Visualizar();
}

void registerWindows_UfrmEDI_Aviso_Embarque()
{
    // The text is the name by which the window is found at run time, so it must change together
    // with any code that opens the window by that name.
    vx::registerWindow<TfrmEDI_Aviso_Embarque>(QStringLiteral("TfrmEDI_Aviso_Embarque"));
}
