/*
 * Loads one stored ship notice by its key and lays it out as a report for preview. The constructor
 * builds the whole layout before any row is read; Abrir then fills the four datasets and
 * Visualizar shows the result, so Abrir has to be called first. Data reaches the layout through
 * the row sources tied to those datasets: the notice feeds the detail band, while items, due dates
 * and observations each feed a sub detail. Columns are bound by name, so a column renamed in the
 * database has to be renamed here as well.
 */
#include "client/edi/UrptInterpretar_Layout_Aviso_de_Embarque.h"

#include "client/edi/Interpretar_Layout.h"
#include "client/shell/Rotinas_Texto.h"

#include "platform/report/Output.h"

using namespace vx::report;

// Montar_Relatorio gives the report the addresses of row sources held in this same object, so they
// are valid only while the object lives and stays where it is. The owner is kept for the preview
// and defaults to null.
TrptInterpretar_Layout_Aviso_de_Embarque::TrptInterpretar_Layout_Aviso_de_Embarque(QWidget *owner) : owner_(owner)
{
    Montar_Relatorio();
}

// Chave takes the place of %1 in the four statements, so with key 42 each one selects on
// ID_Aviso_Embarque = 42 and the parts belong to the same notice.
void TrptInterpretar_Layout_Aviso_de_Embarque::Abrir(qint64 Chave, const QString &Condicao_Periodo)
{
    // Condicao_Periodo is joined as SQL text after "and", so it has to be a complete condition; an
    // empty one would leave the statement ending in "and". Only this statement takes it: the three
    // below select by key alone, whatever the period.
    Abrir_Linha_EDI(cdsEDI_Aviso_Embarque, QStringLiteral("dspEDI_Aviso_Embarque"), QStringLiteral("Select * From EDI_Aviso_Embarque Where ID_Aviso_Embarque = %1 and %2"), Chave, Condicao_Periodo);
    Abrir_Linha_EDI(cdsEDI_Aviso_Embarque_Item, QStringLiteral("dspEDI_Aviso_Embarque_Item"), QStringLiteral("Select * From EDI_Aviso_Embarque_Item Where ID_Aviso_Embarque = %1 Order By ID_Aviso_Embarque_Item"), Chave);
    Abrir_Linha_EDI(cdsEDI_Aviso_Embarque_Vencimento, QStringLiteral("dspEDIAviso_Embarque_Vencimento"), QStringLiteral("Select * From EDI_Aviso_Embarque_Vencimento Where ID_Aviso_Embarque = %1 Order By Data_Vencimento"), Chave);
    Abrir_Linha_EDI(cdsEDI_Aviso_Embarque_Observacao, QStringLiteral("dspEDI_Aviso_Embarque_Observacao"), QStringLiteral("Select * From EDI_Aviso_Embarque_Observacao Where ID_Aviso_Embarque = %1 Order By ID_Observacao_Item"), Chave);
}

void TrptInterpretar_Layout_Aviso_de_Embarque::Montar_Relatorio()
{
    Report &r = qrpInterpretar_Layout_Aviso_de_Embarque;
    // The notice is the main row source, so the detail band follows cdsEDI_Aviso_Embarque and the
    // sub details added further down hang below it.
    Iniciar_Impressao_EDI(r, QStringLiteral("Interpretação do Aviso de Embarque"), &aviso_);
    Titulo_Impressao_EDI(r.titleBand(), QStringLiteral("Interpretação Aviso de Embarque"));

    // The notice, once before its items.
    Band &aviso = r.detail();
    aviso.setHeight(54);
    // Caption and value share one text, hence an expression instead of a bound field. The lambda
    // reads the CNPJ from the row being printed, because no row exists yet while the layout is
    // being built.
    aviso.addText(QStringLiteral("qrlTransmissor"), {0, 0, 95, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Transmissor : ") + Razao_Social_do_CNPJ_EDI(c.text(QStringLiteral("CNPJ_CPF_Transmissor"))));
    });
    aviso.addText(QStringLiteral("qrlReceptor"), {95, 0, 95, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Receptor: ") + Razao_Social_do_CNPJ_EDI(c.text(QStringLiteral("CNPJ_CPF_Receptor"))));
    });
    aviso.addText(QStringLiteral("qrlNota_Fiscal"), {0, 5, 14, 4}, QStringLiteral("Nota Fiscal:")).setBold(true);
    // Series and number are joined into one text, the number filled with zeros to six digits:
    // series "1 " and number 1234 print as 1-001234. The trim keeps padding in the series from
    // opening a gap before the hyphen.
    aviso.addText(QStringLiteral("qrdbNota_Fiscal"), {14, 5, 30, 4}).setExpression([](const ReportContext &c) {
        return QVariant(c.text(QStringLiteral("NF_Serie")).trimmed() + QLatin1Char('-')
                        + Preencher_Zeros_Esquerda(c.value(QStringLiteral("NF_Numero")).toString(), 6));
    });
    aviso.addText(QStringLiteral("qrlEmissao"), {46, 5, 12, 4}, QStringLiteral("Emissão:")).setBold(true);
    aviso.addField(QStringLiteral("qrdbNF_Data_Emissao"), {58, 5, 20, 4}, QStringLiteral("NF_Data_Emissao"))
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    aviso.addText(QStringLiteral("qrlCFOP"), {80, 5, 8, 4}, QStringLiteral("CFOP:")).setBold(true);
    // The code is printed with the text the lookup adds to it, so this column gets all the
    // remaining width: 88 + 102 = 190.
    aviso.addText(QStringLiteral("qrdbCFOP"), {88, 5, 102, 4}).setExpression([](const ReportContext &c) {
        return QVariant(CFOP_com_Natureza_EDI(c.text(QStringLiteral("CFOP"))));
    });
    // Ten columns at a step of 19 fill the 190 width exactly; one more column needs a narrower
    // step or a place in the next row. In each entry the third text is the dataset column and the
    // fourth its display mask.
    Colunas_Impressas_EDI(aviso, 11, 0, 19,
                          {{"ICMS_Base", "Base ICMS", "ICMS_Base", kValor_EDI},
                           {"ICMS_Desconto", "Desconto ICMS", "ICMS_Desconto", kValor_EDI},
                           {"ICMS_Valor_Total", "Valor Total ICMS", "ICMS_Valor_Total", kValor_EDI},
                           {"IPI_Valor_Total", "Valor Total IPI", "IPI_Valor_Total", kValor_EDI},
                           {"IRRF_Aliquota", "Alíquota IRRF", "IRRF_Aliquota", kTaxa_EDI},
                           {"IRRF_Base", "Base IRRF", "IRRF_Base", kValor_EDI},
                           {"IRRF_Valor_Total", "Valor Total IRRF", "IRRF_Valor_Total", kValor_EDI},
                           {"ISS_Aliquota", "Alíquota ISS", "ISS_Aliquota", kTaxa_EDI},
                           {"ISS_Base", "Base ISS", "ISS_Base", kValor_EDI},
                           {"ISS_Valor_Total", "Valor Total ISS", "ISS_Valor_Total", kValor_EDI}});
    // Keeps the step of 19 so that its seven columns stand under those of the row above, ending at
    // 133.
    Colunas_Impressas_EDI(aviso, 20, 0, 19,
                          {{"INSS_Base", "Base INSS", "INSS_Base", kValor_EDI},
                           {"INSS_Valor_Total", "Valor Total INSS", "INSS_Valor_Total", kValor_EDI},
                           {"Valor_Frete", "Valor Frete", "Valor_Frete", kValor_EDI},
                           {"Valor_Seguro", "Valor Seguro", "Valor_Seguro", kValor_EDI},
                           {"Valor_Despesas_Acessorias", "Despesas Acessórias", "Valor_Despesas_Acessorias", kValor_EDI},
                           {"Valor_Desconto", "Valor Desconto", "Valor_Desconto", kValor_EDI},
                           {"Valor_Total_NF", "Valor Total NF", "Valor_Total_NF", kValor_EDI}});
    // Each place is 62 wide and starts 64 after the one before, which leaves a gap of 2 and ends
    // the last at 128 + 62 = 190.
    const struct {
        const char *nome, *titulo, *campo;
        double x;
    } locais[] = {{"Local_Faturamento", "Local de Faturamento", "CNPJ_CPF_Local_Faturamento", 0},
                  {"Local_Cobranca", "Local de Cobrança", "CNPJ_CPF_Local_Cobranca", 64},
                  {"Local_Entrega", "Local de Entrega", "CNPJ_CPF_Local_Entrega", 128}};
    for (const auto &l : locais) {
        // A copy of the column name is made for the lambda to capture by value. The lambda runs
        // after this loop and its local table are gone, so capturing l by reference would leave it
        // dangling.
        const QString campo = QString::fromLatin1(l.campo);
        // Titles are converted from UTF-8 because of accents such as the one in "Cobrança"; the
        // component names are plain ASCII, for which Latin-1 gives the same result.
        aviso.addText(QStringLiteral("qrl") + QString::fromLatin1(l.nome), {l.x, 29, 62, 3.5}, QString::fromUtf8(l.titulo)).setBold(true);
        aviso.addText(QStringLiteral("qrdb") + QString::fromLatin1(l.nome), {l.x, 32.5, 62, 3.5}).setExpression([campo](const ReportContext &c) {
            return QVariant(Nome_Fantasia_do_CNPJ_EDI(c.text(campo)));
        });
    }
    aviso.addHorizontalLine(QStringLiteral("qrsAviso"), 0, 37, 190);

    // One band per item.
    SubDetail &itens = r.addSubDetail(QStringLiteral("qrsdItens"), &itens_);
    Band &item = itens.band();
    // The rows of columns start at 0, 8, 16 and 24, and the last value ends at 27.5 + 3.5 = 31,
    // where the closing rule is drawn. A taller or additional row means moving the rule and this
    // height together.
    item.setHeight(31);
    Colunas_Impressas_EDI(item, 0, 0, 21,
                          {{"ID_Aviso_Embarque_Item", "Item", "ID_Aviso_Embarque_Item", ""},
                           {"Pedido_de_Compra", "Pedido de Compra", "Pedido_de_Compra", ""},
                           {"Pedido_da_Revenda", "Pedido Revenda", "Pedido_da_Revenda", ""},
                           {"Tipo_de_Fornecimento", "Tipo Fornecimento", "Tipo_de_Fornecimento", ""},
                           {"CFOP_Item", "CFOP Item", "CFOP_Item", ""},
                           {"Codigo_do_Item", "Código Item", "Codigo_do_Item", ""},
                           {"Numero_da_Corrida", "Corrida", "Numero_da_Corrida", ""},
                           {"Numero_do_Chassi", "Chassi", "Numero_do_Chassi", ""},
                           {"Numero_Autorizacao_Faturamento", "Autorização Faturamento", "Numero_Autorizacao_Faturamento", ""}});
    // Item_ICMS_Base and Item_ICMS_Desconto carry a prefix because the notice band already has
    // components named ICMS_Base and ICMS_Desconto. The column read is still the unprefixed one,
    // taken here from the item's dataset.
    Colunas_Impressas_EDI(item, 8, 0, 21,
                          {{"Codigo_Situacao_Tributaria", "Cod. Sit. Tributária", "Codigo_Situacao_Tributaria", ""},
                           {"Situacao_Tributaria_Federal", "Sit. Tributária Federal", "Situacao_Tributaria_Federal", ""},
                           {"Classificacao_Fiscal", "Classificação Fiscal", "Classificacao_Fiscal", ""},
                           {"Item_ICMS_Base", "Base ICMS", "ICMS_Base", kValor_EDI},
                           {"ICMS_Aliquota", "Alíquota ICMS", "ICMS_Aliquota", kTaxa_EDI},
                           {"Item_ICMS_Desconto", "Desconto ICMS", "ICMS_Desconto", kValor_EDI},
                           {"ICMS_Valor", "Valor ICMS", "ICMS_Valor", kValor_EDI},
                           {"ICMS_Base_Subst_Tributaria", "Base ICMS Subst. Tributária", "ICMS_Base_Subst_Tributaria", kValor_EDI},
                           {"ICMS_Valor_Subst_Tributaria", "ICMS Subst. Tributária", "ICMS_Valor_Subst_Tributaria", kValor_EDI}});
    // Eleven columns have to share the line, hence the step of 17.27: 11 x 17.27 = 189.97, just
    // inside 190. The unit price has its own mask with five decimals, so a price such as 0.01234
    // keeps its digits in print.
    Colunas_Impressas_EDI(item, 16, 0, 17.27,
                          {{"IPI_Aliquota", "Aliquota IPI", "IPI_Aliquota", kTaxa_EDI},
                           {"IPI_Valor", "Valor IPI", "IPI_Valor", kValor_EDI},
                           {"Desconto_Percentual", "% Desconto", "Desconto_Percentual", ""},
                           {"Desconto_Valor", "Valor Desconto", "Desconto_Valor", kValor_EDI},
                           {"Quantidade", "Quantidade", "Quantidade", kQuantidade_EDI},
                           {"Unidade_de_Medida", "Unidade Medida", "Unidade_de_Medida", ""},
                           {"Valor_Unitario", "Valor Unitário", "Valor_Unitario", "##,###,##0.00000"},
                           {"Valor_Mercadoria", "Valor Mercadoria", "Valor_Mercadoria", kValor_EDI},
                           {"Peso_Liquido", "Peso Líquido", "Peso_Liquido", kQuantidade_EDI},
                           {"Peso_Bruto", "Peso Bruto", "Peso_Bruto", kQuantidade_EDI},
                           {"Quantidade_Acumulada", "Qtde. Acumulada", "Quantidade_Acumulada", kQuantidade_EDI}});
    // Placed by hand because its value joins two dataset columns. It takes the first 21 of the
    // row, with the title at 24 and the value at 27.5.
    item.addText(QStringLiteral("qrlNF_Remessa"), {0, 24, 21, 3.5}, QStringLiteral("NF Remessa")).setBold(true);
    item.addText(QStringLiteral("qrdbNF_Remessa"), {0, 27.5, 21, 3.5}).setExpression([](const ReportContext &c) {
        const QVariant numero = c.value(QStringLiteral("NF_Remessa_Numero"));
        // An item may have no remittance invoice number. In that case just the series is printed,
        // without the hyphen, and a null never reaches the zero padding as an empty text. A stored
        // 0 is not null and still goes through the padding.
        if (numero.isNull())
            return QVariant(c.text(QStringLiteral("NF_Remessa_Serie")).trimmed());
        // Both returns are wrapped in QVariant because a lambda without a declared return type
        // needs the same type from each of them.
        return QVariant(c.text(QStringLiteral("NF_Remessa_Serie")).trimmed() + QLatin1Char('-')
                        + Preencher_Zeros_Esquerda(numero.toString(), 6));
    });
    // Starts at 21, right after the hand-placed column, and keeps its width, so the two columns
    // stand at 21 and 42.
    Colunas_Impressas_EDI(item, 24, 21, 21,
                          {{"NF_Remessa_Item", "Item", "NF_Remessa_Item", ""},
                           {"NF_Remessa_Data_Emissao", "Emissão", "NF_Remessa_Data_Emissao", "dd/mm/yyyy"}});
    item.addHorizontalLine(QStringLiteral("qrsItem"), 0, 31, 190);

    // One line per due date and per observation.
    Band &vencimento = r.addSubDetail(QStringLiteral("qrsdVencimentos"), &vencimentos_).band();
    vencimento.setHeight(4.5);
    vencimento.addText(QStringLiteral("qrlVencimento"), {0, 0.5, 16, 3.5}, QStringLiteral("Vencimento:")).setBold(true);
    vencimento.addField(QStringLiteral("qrdbData_Vencimento"), {16, 0.5, 20, 3.5}, QStringLiteral("Data_Vencimento"))
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    vencimento.addText(QStringLiteral("qrlPercentual_Desconto"), {40, 0.5, 26, 3.5}, QStringLiteral("Percentual Desconto:")).setBold(true);
    vencimento.addField(QStringLiteral("qrdbPercentual_Desconto"), {66, 0.5, 20, 3.5}, QStringLiteral("Percentual_Desconto"));

    // Same single-line pattern as the due dates. It is added last, which keeps the sequence of
    // items, due dates and observations; the rows come ordered by ID_Observacao_Item.
    Band &observacao = r.addSubDetail(QStringLiteral("qrsdObservacoes"), &observacoes_).band();
    observacao.setHeight(4.5);
    observacao.addText(QStringLiteral("qrlObservacao_Item"), {0, 0.5, 8, 3.5}, QStringLiteral("Item:")).setBold(true);
    observacao.addField(QStringLiteral("qrdbID_Observacao_Item"), {8, 0.5, 10, 3.5}, QStringLiteral("ID_Observacao_Item"));
    observacao.addText(QStringLiteral("qrlObservacao"), {20, 0.5, 16, 3.5}, QStringLiteral("Observação:")).setBold(true);
    observacao.addField(QStringLiteral("qrdbObservacao"), {36, 0.5, 120, 3.5}, QStringLiteral("Observacao"));

    Rodape_Impressao_EDI(r, QStringLiteral("Impressão:"), QStringLiteral("Impresso por : "));
}

// Shows whatever the datasets hold at this moment, so Abrir has to have run for the wanted notice.
void TrptInterpretar_Layout_Aviso_de_Embarque::Visualizar()
{
    preview(qrpInterpretar_Layout_Aviso_de_Embarque, owner_);
}
