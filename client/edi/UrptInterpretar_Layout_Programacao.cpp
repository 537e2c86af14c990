/*
 * Loads one stored delivery schedule by its key and lays it out as a report for preview. The
 * constructor builds the layout, Abrir fills the schedule, its deliveries and its observations,
 * and Visualizar shows them, so Abrir has to come first. The schedule is printed in the detail
 * band, which also carries the column titles for the delivery lines repeated in the sub detail
 * below it. Titles and delivery values are placed separately and have to keep the same horizontal
 * positions.
 */
#include "client/edi/UrptInterpretar_Layout_Programacao.h"

#include "client/edi/Interpretar_Layout.h"

#include "platform/report/Output.h"

using namespace vx::report;

// The layout needs no data, because its columns are bound by name; that is why it can be built
// here, ahead of Abrir.
TrptInterpretar_Layout_Programacao::TrptInterpretar_Layout_Programacao(QWidget *owner) : owner_(owner)
{
    Montar_Relatorio();
}

void TrptInterpretar_Layout_Programacao::Abrir(qint64 Chave, const QString &Condicao_Periodo)
{
    // Condicao_Periodo is joined as SQL text after "and", so it must be a complete condition and
    // not empty. The two statements below select by key alone.
    Abrir_Linha_EDI(cdsEDI_Programacao, QStringLiteral("dspEDI_Programacao"), QStringLiteral("Select * From EDI_Programacao Where ID_Programacao = %1 and %2"), Chave, Condicao_Periodo);
    // The order set here is the order of the printed delivery lines, earliest date first.
    Abrir_Linha_EDI(cdsEDI_Programacao_Item, QStringLiteral("dspEDI_Programacao_Item"), QStringLiteral("Select * From EDI_Programacao_Item Where ID_Programacao = %1 Order By Data_de_Entrega"), Chave);
    Abrir_Linha_EDI(cdsEDI_Programacao_Observacao, QStringLiteral("dspEDI_Programacao_Observacao"), QStringLiteral("Select * From EDI_Programacao_Observacao Where ID_Programacao = %1 Order By ID_Observacao"), Chave);
}

void TrptInterpretar_Layout_Programacao::Montar_Relatorio()
{
    Report &r = qrpInterpretar_Layout_Programacao;
    Iniciar_Impressao_EDI(r, QStringLiteral("Impressão Layout Programação"), &programacao_);
    Titulo_Impressao_EDI(r.pageHeader(), QStringLiteral("Interpretação Programação de Peças / Materiais Enviados"));

    Band &programacao = r.detail();
    // Three rows of columns start at 0, 8 and 16, the delivery titles take 25.5 to 29 and the rule
    // lies at 29.5. Another row of columns would have to push the titles, the rule and this height
    // down.
    programacao.setHeight(30);
    // Eight columns at 23.75 fill the 190 width, as does the next row, so the two line up.
    Colunas_Impressas_EDI(programacao, 0, 0, 23.75,
                          {{"CNPJ_CPF_Transmissor", "Transmissor", "CNPJ_CPF_Transmissor", ""},
                           {"CNPJ_CPF_Receptor", "Receptor", "CNPJ_CPF_Receptor", ""},
                           {"Programa_Identificacao", "Programação", "Programa_Identificacao", ""},
                           {"Programa_Data_Emissao", "Emissão Progr.", "Programa_Data_Emissao", kData_EDI},
                           {"Programa_Identificacao_Anterior", "Progr. Ant.", "Programa_Identificacao_Anterior", ""},
                           {"Programa_Data_Emissao_Anterior", "Emissão Progr. Ant.", "Programa_Data_Emissao_Anterior", kData_EDI},
                           {"Pedido_de_Compra", "P.C.", "Pedido_de_Compra", ""},
                           {"Cod_Material_do_Cliente", "Cod. Mat. Cliente", "Cod_Material_do_Cliente", ""}});
    Colunas_Impressas_EDI(programacao, 8, 0, 23.75,
                          {{"Cod_Material_do_Fornecedor", "Mat. Fornec.", "Cod_Material_do_Fornecedor", ""},
                           {"Pedido_da_Revenda", "Ped. Revenda", "Pedido_da_Revenda", ""},
                           {"Tipo_de_Fornecimento", "Tipo Fornec.", "Tipo_de_Fornecimento", ""},
                           {"Tipo_de_Programacao", "Tipo Progr.", "Tipo_de_Programacao", ""},
                           {"Tipo_de_Pedido_da_Revenda", "Tipo Ped. Revenda", "Tipo_de_Pedido_da_Revenda", ""},
                           {"ID_Tipo_Transporte", "Tipo Transp.", "ID_Tipo_Transporte", ""},
                           {"Qualificacao_da_Programacao", "Qualif. Progr.", "Qualificacao_da_Programacao", ""},
                           {"Qtde_Lote_Minimo", "Lote Mínimo", "Qtde_Lote_Minimo", kEntrega_EDI}});
    // Ten columns at 19 fill the same 190. Two titles are shorter than what they show:
    // "Quantidade" prints Qtde_Entregue_Acumulada and "Acumulada" prints
    // Qtde_Necessaria_Acumulada.
    Colunas_Impressas_EDI(programacao, 16, 0, 19,
                          {{"Ultima_NF_Serie", "Série Ult. NF", "Ultima_NF_Serie", ""},
                           {"Ultima_NF_Numero", "Última NF", "Ultima_NF_Numero", ""},
                           {"Ultima_NF_Data_Emissao", "Emissão Últ. NF", "Ultima_NF_Data_Emissao", kData_EDI},
                           {"Ultima_NF_Quantidade", "Qtde. Últ. NF", "Ultima_NF_Quantidade", ""},
                           {"Unidade_de_Medida", "Unidade", "Unidade_de_Medida", ""},
                           {"Ultima_NF_Data_Entrega", "Data Entrega", "Ultima_NF_Data_Entrega", kData_EDI},
                           {"Qtde_Entregue_Acumulada", "Quantidade", "Qtde_Entregue_Acumulada", kEntrega_EDI},
                           {"Qtde_Necessaria_Acumulada", "Acumulada", "Qtde_Necessaria_Acumulada", kEntrega_EDI},
                           {"Data_Liberacao_Producao", "Liberação Prod.", "Data_Liberacao_Producao", ""},
                           {"Data_Liberacao_Materia_Prima", "Liberação Mat. Prima", "Data_Liberacao_Materia_Prima", ""}});
    // The delivery titles belong to the schedule's band so that they are printed once above the
    // deliveries; in the sub detail they would repeat on every line.
    const char *const entregas[][2] = {{"qrlEntrega", "Entrega"},
                                       {"qrlQtde_Entrega", "Qtde. Entrega"},
                                       {"qrlID_Programacao", "ID Programação"},
                                       {"qrlPrograma_Atual", "Programa Atual"}};
    double x = 0;
    for (const auto &e : entregas) {
        programacao.addText(QString::fromLatin1(e[0]), {x, 25.5, 30, 3.5}, QString::fromUtf8(e[1])).setBold(true);
        // A width of 30 plus a gap of 2 puts the titles at 0, 32, 64 and 96. The four fields of
        // the delivery band use these numbers literally, so a new step has to be carried over to
        // them.
        x += 32;
    }
    programacao.addHorizontalLine(QStringLiteral("qrsEntregas"), 0, 29.5, 190);

    Band &entrega = r.addSubDetail(QStringLiteral("qrsdEntregas"), &itens_).band();
    // The values take 0.25 to 3.75, which leaves an equal margin above and below them and keeps
    // the lines close together.
    entrega.setHeight(4);
    // The order of these four fields follows the titles above: date, quantity, schedule
    // identification and current program.
    entrega.addField(QStringLiteral("qrdbData_de_Entrega"), {0, 0.25, 30, 3.5}, QStringLiteral("Data_de_Entrega")).setDisplayFormat(QString::fromLatin1(kData_EDI));
    entrega.addField(QStringLiteral("qrdbQtde_de_Entrega"), {32, 0.25, 30, 3.5}, QStringLiteral("Qtde_de_Entrega")).setDisplayFormat(QString::fromLatin1(kEntrega_EDI));
    entrega.addField(QStringLiteral("qrdbIdentificacao_de_Programacao"), {64, 0.25, 30, 3.5}, QStringLiteral("Identificacao_de_Programacao"));
    entrega.addField(QStringLiteral("qrdbIdentificacao_Programa_Atual"), {96, 0.25, 30, 3.5}, QStringLiteral("Identificacao_Programa_Atual"));

    // Added after the deliveries so that the observations follow them. Their layout comes from the
    // shared routine, which needs just the report and the row source.
    Observacoes_Impressas_EDI(r, &observacoes_);
}

// Opens the preview on the rows read by the last Abrir, with the owner received by the
// constructor.
void TrptInterpretar_Layout_Programacao::Visualizar()
{
    preview(qrpInterpretar_Layout_Programacao, owner_);
}
