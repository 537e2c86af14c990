/*
 * Builds and previews the tax assessment register (Registro de Apuração) as a portrait A4 report.
 * Abrir loads the assessment record chosen by Sentenca_SQL, and each move of that dataset reloads
 * six item datasets, one per item type. Montar turns the current record and its items into rows
 * held in memory, then lays out the bands that print them; it opens no dataset itself, so Abrir
 * has to run before it for amounts to appear. The rows are a member of this object, so a report
 * returned by Montar depends on the object staying alive.
 */
#include "client/tax/UrptLF_Apuracao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"

using namespace vx::report;

namespace {

const QString kMascara = QStringLiteral("#,###,###,##0.00");

// Keeps a null field as an empty value, so the row does not turn a missing amount into zero.
QVariant decimal(const vx::Field *f)
{
    return f->isNull() ? QVariant() : QVariant::fromValue(f->asDecimal());
}

} // namespace

// Destaque is not printed as a column: it tells the detail band which rows to set in bold.
TrptLF_Apuracao::TrptLF_Apuracao(QWidget *owner)
    : owner_(owner), linhas_({QStringLiteral("Descricao"), QStringLiteral("Auxiliar"), QStringLiteral("Somas"), QStringLiteral("Destaque")})
{
    // The six datasets share one provider and differ only in the SQL that Reabrir_Itens opens them
    // with.
    for (vx::ClientDataSet *ds : {&cdsLF_Apuracao_Item_Outros_Debitos, &cdsLF_Apuracao_Item_Estornos_de_Creditos,
                                  &cdsLF_Apuracao_Item_Outros_Creditos, &cdsLF_Apuracao_Item_Estorno_de_Debito, &cdsLF_Apuracao_Item_Deducoes,
                                  &cdsLF_Apuracao_Item_Debitos_Especiais})
        ds->bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao_Item"));
    cdsLF_Apuracao.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao"));
    // Keeps the items in step with the assessment: moving to another record refills all six
    // datasets.
    cdsLF_Apuracao.afterScroll = [this](vx::ClientDataSet &) { Reabrir_Itens(); };
}

// Maps an item type code, 1 to 6, to its dataset. Code 6 has no case of its own and is served by
// the default, as any other number would be.
vx::ClientDataSet &TrptLF_Apuracao::Itens(int tipo)
{
    switch (tipo) {
    case 1:
        return cdsLF_Apuracao_Item_Outros_Debitos;
    case 2:
        return cdsLF_Apuracao_Item_Estornos_de_Creditos;
    case 3:
        return cdsLF_Apuracao_Item_Outros_Creditos;
    case 4:
        return cdsLF_Apuracao_Item_Estorno_de_Debito;
    case 5:
        return cdsLF_Apuracao_Item_Deducoes;
    default:
        return cdsLF_Apuracao_Item_Debitos_Especiais;
    }
}

// The items are reloaded explicitly after the record, so their loading does not rest on the open
// itself triggering afterScroll.
void TrptLF_Apuracao::Abrir()
{
    Reabrir_Tabela(cdsLF_Apuracao, Sentenca_SQL);
    Reabrir_Itens();
}

void TrptLF_Apuracao::Reabrir_Itens()
{
    // Without a current record there is no ID to filter the items by.
    if (!cdsLF_Apuracao.active() || cdsLF_Apuracao.isEmpty())
        return;
    const QString id = vx::sqlNumber(cdsLF_Apuracao.fieldByName(QStringLiteral("ID_LF_Apuracao"))->asInteger());
    // The counter serves both as the index into Itens and as the ID_Tipo_Apuracao_Item value in
    // the filter, so the two numberings must stay equal.
    for (int tipo = 1; tipo <= 6; ++tipo)
        Reabrir_Tabela(Itens(tipo), QStringLiteral("Select *  From LF_Apuracao_Item  Where ID_LF_Apuracao = ") + id
                                        + QStringLiteral("   and ID_Tipo_Apuracao_Item = ") + vx::sqlNumber(tipo));
}

// Rebuilds linhas_ from scratch on each call, so a report obtained earlier from the same object
// must not be used after calling this again.
std::unique_ptr<Report> TrptLF_Apuracao::Montar()
{
    auto r = std::make_unique<Report>();
    r->setTitle(QStringLiteral("Registro de Apuração"));
    r->setPageSetup(PageSetup::a4(Orientation::Portrait));

    const qint64 empresa = frmMain->Empresa_Atual;
    // Runs one query per column asked for; the column name goes into the SQL as it stands, so pass
    // only fixed names.
    const auto da_empresa = [&](const char *coluna) {
        return Select_Generico_Valor_SLF(QStringLiteral("Select %1  From PG_Empresa  Where ID_Empresa = ").arg(QString::fromLatin1(coluna))
                                         + vx::sqlNumber(empresa))
            .trimmed();
    };
    const auto campo = [this](const char *c) { return cdsLF_Apuracao.fieldByName(QString::fromLatin1(c)); };
    // When false, the form is still built with its headings and line captions, but the amounts and
    // the record's own header data stay blank.
    const bool ha = cdsLF_Apuracao.active() && !cdsLF_Apuracao.isEmpty();
    const qint64 id = ha ? campo("ID_LF_Apuracao")->asInteger() : 0;

    Band &titulo = r->titleBand();
    titulo.setHeight(30);
    titulo.addText(QStringLiteral("qrlEmpresa"), {0, 0, 130, 5}, QStringLiteral("Empresa: ") + da_empresa("Razao_Social_Empresa")).setBold(true);
    titulo.addText(QStringLiteral("qrlFolha"), {140, 0, 50, 5}, QStringLiteral("Folha : ") + Preencher_Zeros_Esquerda(Folha_a_Ser_Impressa, 4))
        .setAlignment(Qt::AlignRight);
    titulo.addText(QStringLiteral("qrlTipo_Apuracao"), {0, 7, 190, 6},
                   ha ? Select_Generico_Valor_SLF(QStringLiteral("Select Descricao_Tipo_Apuracao  From LF_Tipo_Apuracao  Where ID_Tipo_Apuracao = ")
                                                  + vx::sqlNumber(campo("ID_Tipo_Apuracao")->asInteger()))
                            .trimmed()
                      : QString())
        .setAlignment(Qt::AlignHCenter)
        .setBold(true)
        .setFontSize(11);
    titulo.addText(QStringLiteral("qrlInscricao"), {0, 15, 90, 5}, QStringLiteral("Inscr. Est.  ") + da_empresa("Inscricao_Estadual_Empresa"));
    titulo.addText(QStringLiteral("qrlCNPJ"), {100, 15, 90, 5}, QStringLiteral("CNPJ: ") + da_empresa("CNPJ_Empresa"));
    // The month is padded to two digits, so month 3 of 2024 gives "03/2024".
    titulo.addText(QStringLiteral("qrlPeriodo"), {0, 21, 90, 5},
                   QStringLiteral("Mês ou Período/Ano : ") + (ha ? Preencher_Zeros_Esquerda(QString::number(campo("Mes")->asInteger()), 2) + QLatin1Char('/')
                                                                        + QString::number(campo("Ano")->asInteger())
                                                                  : QString()));
    titulo.addText(QStringLiteral("qrlEstado"), {100, 21, 90, 5}, QStringLiteral("Estado : ") + Nome_Estado_a_Ser_Impresso);

    Band &colunas = r->columnHeader();
    colunas.setHeight(10);
    colunas.addText(QStringLiteral("qrlValores"), {120, 0, 70, 4}, QStringLiteral("Valores")).setAlignment(Qt::AlignHCenter).setBold(true);
    // The two amount columns start at 120 and 156, both 34 wide; the detail fields below repeat
    // these positions and must move with them.
    colunas.addText(QStringLiteral("qrlColuna_Auxiliar"), {120, 5, 34, 4}, QStringLiteral("Coluna Auxiliar")).setAlignment(Qt::AlignRight).setBold(true);
    colunas.addText(QStringLiteral("qrlSomas_Titulo"), {156, 5, 34, 4}, QStringLiteral("Somas")).setAlignment(Qt::AlignRight).setBold(true);
    colunas.addHorizontalLine(QStringLiteral("qrsLinha"), 0, 9.5, 190);

    // The body, line by line: headings, lines with their amount, item sections with their items.
    linhas_ = TableRows(linhas_.columns());
    // The final true is the Destaque flag; every other row passes false.
    const auto titulo_secao = [this](const char *texto) { linhas_.addRow({QString::fromUtf8(texto), QVariant(), QVariant(), true}); };
    // Single lines put their amount straight under Somas and leave Auxiliar empty.
    const auto linha = [this, &campo, ha](const char *texto, const char *coluna) {
        linhas_.addRow({QString::fromUtf8(texto), QVariant(), ha ? decimal(campo(coluna)) : QVariant(), false});
    };
    // The database does the adding, and IsNull turns the sum of no items into 0.
    const auto soma_itens = [id](int tipo) {
        return vx::strToDecimalDef(
            Select_Generico_Valor_SLF(QStringLiteral("Select IsNull(Sum(Valor_Apuracao_Item), 0) as Valor_Apuracao_Item  From LF_Apuracao_Item  "
                                                     "Where ID_LF_Apuracao = ")
                                      + vx::sqlNumber(id) + QStringLiteral("   and ID_Tipo_Apuracao_Item = ") + vx::sqlNumber(tipo)));
    };
    // Prints a caption, then one row per item with its value under Auxiliar; the section total
    // goes under Somas on the last item's row. Items of 100.00 and 50.00 give a first row with
    // Somas blank and a second row with 150.00. A section with no items prints only its caption.
    const auto secao = [&](const char *texto, int tipo) {
        linhas_.addRow({QString::fromUtf8(texto), QVariant(), QVariant(), false});
        vx::ClientDataSet &itens = Itens(tipo);
        if (!itens.active())
            return;
        const int total = itens.recordCount();
        int n = 0;
        for (itens.first(); !itens.eof(); itens.next()) {
            ++n;
            // The sum query runs once per section, because only the last item's row evaluates that
            // branch.
            const QVariant somas = n == total ? QVariant::fromValue(soma_itens(tipo)) : QVariant();
            linhas_.addRow({QStringLiteral("      ") + itens.fieldByName(QStringLiteral("Descricao_Apuracao_Item"))->asString().trimmed(),
                            decimal(itens.fieldByName(QStringLiteral("Valor_Apuracao_Item"))), somas, false});
        }
    };
    titulo_secao("Débito do Imposto");
    linha("001 - Por Saídas com Débito do Imposto", "Saidas_no_Periodo");
    linha("002 - Débitos Fundo de Combate à Pobreza", "Total_Debitos_FCP");
    secao("003 - Outros Débitos", 1);
    secao("004 - Estornos de Créditos", 2);
    secao("005 - Débitos Especiais", 6);
    linha("006 - Total", "Total_de_Saidas_no_Periodo");
    titulo_secao("Crédito do Imposto");
    linha("007 - Por Entradas/Aquis. com Crédito do Imposto", "Entradas_no_Periodo");
    linha("008 - Créditos Fundo de Combate à Pobreza", "Total_Creditos_FCP");
    secao("009 - Outros Créditos", 3);
    secao("010 - Estorno de Débito", 4);
    const vx::Decimal subtotal = ha ? campo("Entradas_no_Periodo")->asDecimal() + campo("Total_Creditos_FCP")->asDecimal() + soma_itens(3)
            + soma_itens(4)
                                    : vx::Decimal();
    linhas_.addRow({QStringLiteral("011 - SubTotal"), QVariant(), ha ? QVariant::fromValue(subtotal) : QVariant(), false});
    linha("012 - Saldo Credor Período Anterior", "Saldo_Credor_Periodo_Anterior");
    linha("013 - Total", "Total_de_Entradas_no_Periodo");
    titulo_secao("Apuração de Saldos");
    linha("014 - Saldo Devedor (Débito - Crédito)", "Saldo_Devedor");
    secao("015 - Deduções", 5);
    linha("016 - Imposto à Recolher", "Imposto_a_Recolher");
    linha("017 - Saldo Credor (Crédito - Débito) Transportar p/ o Período seguinte", "Saldo_Credor");
    // Only the address of the member is handed over, which is why the rows must outlive the
    // report.
    r->setSource(&linhas_);

    Band &detalhe = r->detail();
    detalhe.setHeight(5);
    detalhe.addField(QStringLiteral("qrlDescricao"), {0, 0.5, 118, 4}, QStringLiteral("Descricao"));
    detalhe.addField(QStringLiteral("qrlAuxiliar"), {120, 0.5, 34, 4}, QStringLiteral("Auxiliar")).setDisplayFormat(kMascara).setAlignment(Qt::AlignRight);
    detalhe.addField(QStringLiteral("qrlSomas"), {156, 0.5, 34, 4}, QStringLiteral("Somas")).setDisplayFormat(kMascara).setAlignment(Qt::AlignRight);
    // Bold is set on every row, both on and off, so a section title's style does not carry over to
    // the rows after it.
    detalhe.beforePrint = [](BandEvent &e) { e.band.text(QStringLiteral("qrlDescricao")).setBold(e.context.value(QStringLiteral("Destaque")).toBool()); };
    return r;
}

// The report exists only for the duration of this call, while the rows it reads remain in the
// object.
void TrptLF_Apuracao::Visualizar()
{
    const std::unique_ptr<Report> r = Montar();
    preview(*r, owner_);
}
