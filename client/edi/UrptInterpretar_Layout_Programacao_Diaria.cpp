/*
 * Prints one stored daily schedule: a band with its programme and last invoice, then its items and
 * its observations. The constructor lays out the report over three row sources that wrap the
 * object's own datasets, so the layout exists before any data does. Abrir then fills those
 * datasets by the schedule's key, and Visualizar hands the finished report to the preview. Abrir
 * therefore has to run before Visualizar for the bands to have rows to show.
 */
#include "client/edi/UrptInterpretar_Layout_Programacao_Diaria.h"

#include "client/edi/Interpretar_Layout.h"

#include "platform/report/Output.h"

using namespace vx::report;

// The datasets and row sources are initialised in the header, so they already exist when the body
// passes their addresses to the report.
TrptInterpretar_Layout_Programacao_Diaria::TrptInterpretar_Layout_Programacao_Diaria(QWidget *owner) : owner_(owner)
{
    Montar_Relatorio();
}

void TrptInterpretar_Layout_Programacao_Diaria::Abrir(qint64 Chave, const QString &Condicao_Periodo)
{
    // Only this statement carries the period condition (%2), placed after the key test. The two
    // below select by the key alone, so a period that excludes the schedule does not narrow its
    // items or observations.
    Abrir_Linha_EDI(cdsEDI_Programacao_Diaria, QStringLiteral("dspEDI_Programacao_Diaria"), QStringLiteral("Select * From EDI_Programacao_Diaria Where ID_Programacao_Diaria = %1 and %2"), Chave, Condicao_Periodo);
    Abrir_Linha_EDI(cdsEDI_Programacao_Diaria_Item, QStringLiteral("dspEDI_Programacao_Diaria_Item"), QStringLiteral("Select * From EDI_Programacao_Diaria_Item Where ID_Programacao_Diaria = %1 Order By ID_Programacao_Diaria_Item"), Chave);
    Abrir_Linha_EDI(cdsEDI_Programacao_Diaria_Observacao, QStringLiteral("dspEDI_Programacao_Diaria_Observacao"), QStringLiteral("Select * From EDI_Programacao_Diaria_Observacao Where ID_Programacao_Diaria = %1 Order By ID_Observacao"), Chave);
}

void TrptInterpretar_Layout_Programacao_Diaria::Montar_Relatorio()
{
    Report &r = qrpInterpretar_Layout_Programacao_Diaria;
    Iniciar_Impressao_EDI(r, QStringLiteral("Interpretação Layout Programação Diária"), &programacao_);
    Titulo_Impressao_EDI(r.pageHeader(), QStringLiteral("Interpretação Layout Programação Diária"));

    Band &programacao = r.detail();
    // Room for two rows of columns, starting at 0 and 8, and for the closing line at 16.
    programacao.setHeight(17);
    // Nine columns of 21.1 take 189.9, just inside the 190 width of the line drawn below them; a
    // tenth column would need a smaller step.
    Colunas_Impressas_EDI(programacao, 0, 0, 21.1,
                          {{"CNPJ_CPF_Transmissor", "Transmissor", "CNPJ_CPF_Transmissor", ""},
                           {"CNPJ_CPF_Receptor", "Receptor", "CNPJ_CPF_Receptor", ""},
                           {"Programa_Atual_Identificacao", "ID. Progr. Atual", "Programa_Atual_Identificacao", ""},
                           {"Programa_Atual_Data_Emissao", "Emissão Progr. Atual", "Programa_Atual_Data_Emissao", kData_EDI},
                           {"Programa_Anterior_Identificacao", "ID. Progr. Ant.", "Programa_Anterior_Identificacao", ""},
                           {"Programa_Anterior_Data_Emissao", "Emissão Progr. Ant.", "Programa_Anterior_Data_Emissao", kData_EDI},
                           {"Cod_Material_do_Cliente", "Cod. Mat. Cliente", "Cod_Material_do_Cliente", ""},
                           {"Cod_Material_do_Fornecedor", "Cod. Mat. Forn.", "Cod_Material_do_Fornecedor", ""},
                           {"Tipo_de_Fornecimento", "Tipo Fornecimento", "Tipo_de_Fornecimento", ""}});
    Colunas_Impressas_EDI(programacao, 8, 0, 21.1,
                          {{"Ultima_NF_Serie", "Ult. NF Série", "Ultima_NF_Serie", ""},
                           {"Ultima_NF_Numero", "Últ. NF", "Ultima_NF_Numero", ""},
                           {"Ultima_NF_Data_Emissao", "Emissão Últ. NF", "Ultima_NF_Data_Emissao", kData_EDI},
                           {"Ultima_NF_Data_Entrega", "Últ. NF Entrega", "Ultima_NF_Data_Entrega", kData_EDI},
                           {"Tipo_de_Programacao", "Tipo Progr.", "Tipo_de_Programacao", ""},
                           {"Proposito_da_Transacao", "Propósito", "Proposito_da_Transacao", ""},
                           {"Qtde_Entregue_Acumulada", "Entrega Acumul.", "Qtde_Entregue_Acumulada", kQuantidade_EDI},
                           {"Qtde_Necessaria_Acumulada", "Necess. Acumul.", "Qtde_Necessaria_Acumulada", kQuantidade_EDI},
                           {"Unidade_de_Medida", "Unidade Medida", "Unidade_de_Medida", ""}});
    programacao.addHorizontalLine(QStringLiteral("qrsProgramacao"), 0, 16, 190);

    // No link field is set here: the items belong to the printed schedule because Abrir selected
    // them with the same key.
    SubDetail &itens = r.addSubDetail(QStringLiteral("qrsdItens"), &itens_);
    Band &item = itens.band();
    item.setHeight(8);
    // Six columns of 31.6 take 189.6, so the items span the same width as the schedule above.
    Colunas_Impressas_EDI(item, 0, 0, 31.6,
                          {{"Data_de_Entrega", "Entrega", "Data_de_Entrega", kData_EDI},
                           {"Qtde_de_Entrega", "Quantidade", "Qtde_de_Entrega", kQuantidade_EDI},
                           {"Numero_do_Chassi", "Chassi", "Numero_do_Chassi", ""},
                           {"Numero_Pedido_do_Cliente", "Pedido Cliente", "Numero_Pedido_do_Cliente", ""},
                           {"Numero_Pedido_do_Fornecedor", "Pedido Fornec.", "Numero_Pedido_do_Fornecedor", ""},
                           {"Descricao_do_Item", "Descrição", "Descricao_do_Item", ""}});

    Observacoes_Impressas_EDI(r, &observacoes_);

    Rodape_Impressao_EDI(r, QStringLiteral("Emissão:"), QStringLiteral("Responsável Impressão: "));
}

void TrptInterpretar_Layout_Programacao_Diaria::Visualizar()
{
    // Shows whatever the last Abrir loaded; the layout itself is not rebuilt between previews.
    preview(qrpInterpretar_Layout_Programacao_Diaria, owner_);
}
