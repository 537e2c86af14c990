/*
 * Builds the whole layout once in the constructor, then fills it on two levels: Abrir loads the
 * account rows, and as the report moves over them the sub-detail has Abrir_Lancamentos read the
 * entries of the current account. The dates, the company filter and the merge flag are public
 * fields read while printing, so the caller sets them before Paginas or Visualizar. Both of those
 * run Preparar first, which applies the merge flag to the "Emp" column and stamps the date. The
 * free functions before the constructor serve the ledgers in common: columns, headings, row text,
 * company line and period.
 */
#include "client/accounting/UrptCT_Razao_Analitico.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"

using namespace vx::report;

namespace {

const QString kValor_Razao = QStringLiteral("#,###,###,##0.00");

// The lines' columns: field, heading, left edge and width in mm.
const Coluna_do_Razao kColunasRazao[] = {
    {"Descricao_Lote", "Lote", 0, 28, false},
    {"Documento_Numero", "Docto / Item", 29, 20, false},
    {"Codigo_Centro_Custo", "C.Custo", 50, 14, false},
    {"Data_do_Lancamento", "Data Lancto", 65, 16, false},
    {"Historico_do_Lancamento", "Histórico", 82, 92, false},
    {"Valor_Debito", "Débito", 175, 22, true},
    {"Valor_Credito", "Crédito", 198, 22, true},
    {"Nome_Fantasia", "Cliente / Fornec.", 221, 30, false},
    {"Identificador_Lancto", "Identif. / Item", 252, 17, false},
    {"ID_Empresa", "Emp", 270, 7, true},
};

const Coluna_do_Razao &Coluna_Razao(const char *campo) { return Coluna_Nomeada(kColunasRazao, campo); }

// The document and the identifier: the number zero-filled to 7, " / " and the item to 2 ("00"
// without one); empty without a number.
QString Numero_e_Item(const char *numero, const char *item, const char *como)
{
    // Number 123 with item 4 gives "0000123 / 04", and with a null item "0000123 / 00", because
    // concatenating a null item yields null and IsNull then supplies the "00". Right keeps the
    // last 7 digits, so 12345678 shows as "2345678".
    return QStringLiteral("Case When A.%1 Is Null Then '' Else Right('0000000' + Convert(varchar, A.%1), 7) + ' / '"
                          " + IsNull(Right('00' + Convert(varchar, A.%2), 2), '00') End As %3")
        .arg(QLatin1String(numero), QLatin1String(item), QLatin1String(como));
}

} // namespace

const Coluna_do_Razao &Coluna_Nomeada(std::span<const Coluna_do_Razao> Colunas, const char *Campo)
{
    // The names are compared by content, since equal literals from different places need not share
    // an address.
    for (const Coluna_do_Razao &c : Colunas)
        if (qstrcmp(c.campo, Campo) == 0)
            return c;
    // A name that is not in the table quietly yields the first column, so a misspelt name shows up
    // as a misplaced item and not as an error. The table must have at least one column, and the
    // reference points into it, so it must outlive the result.
    return Colunas.front();
}

// Trimming matters beyond looks: the account type is compared with one-letter codes and the group
// keys are joined from these texts, so padding would break both.
QString Texto_do_Razao(const ReportContext &c, const char *Campo) { return c.text(QString::fromLatin1(Campo)).trimmed(); }

void Titulos_das_Colunas(Band &Banda, std::span<const Coluna_do_Razao> Colunas, double Topo)
{
    // The item names made here are a contract: Preparar later finds "qrlID_Empresa" by name to
    // hide it. Headings are decoded as UTF-8 because they carry accents, while the field names are
    // plain Latin-1.
    for (const Coluna_do_Razao &c : Colunas)
        Banda.addText(QStringLiteral("qrl") + QLatin1String(c.campo), {c.esquerda, Topo, c.largura, 4}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setFontSize(7)
            .setAlignment(c.direita ? Qt::AlignRight : Qt::AlignLeft);
}

void Itens_das_Colunas(Band &Banda, std::span<const Coluna_do_Razao> Colunas)
{
    // Only place, size and alignment are set. Each ledger's constructor then fetches the items by
    // their "qrdb" names and gives them an expression or a field.
    for (const Coluna_do_Razao &c : Colunas)
        Banda.addText(QStringLiteral("qrdb") + QLatin1String(c.campo), {c.esquerda, 0.25, c.largura, 3.5})
            .setFontSize(7)
            .setAlignment(c.direita ? Qt::AlignRight : Qt::AlignLeft);
}

QString Empresa_do_Razao(const ReportContext &c)
{
    return Texto_do_Razao(c, "Razao_Social_Empresa") + QStringLiteral(" - ") + QStringLiteral("CNPJ : ") + Formatar_CNPJ_CPF(Texto_do_Razao(c, "CNPJ_Empresa"));
}

QString Periodo_do_Razao(const QDate &Inicial, const QDate &Final)
{
    return QStringLiteral("Período: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), Inicial) + QStringLiteral(" à ")
           + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), Final);
}

bool Razao_com_Linhas(const vx::ClientDataSet &Linhas)
{
    if (!Linhas.isEmpty())
        return true;
    vx::information(QStringLiteral("Não existem informações a serem impressas com os parâmetros informados"));
    return false;
}

// The row adapters are built on the two datasets, which works because the class declares the
// datasets before the adapters; keep that order.
TrptCT_Razao_Analitico::TrptCT_Razao_Analitico(QWidget *owner) : owner_(owner), contas_(cdsContas), lancamentos_(cdsLancamentos)
{
    Report &r = qrpRazao_Analitico;
    r.setTitle(QStringLiteral("Relatório Razão Analítico"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.pageSetup().margins = QMarginsF(10, 8, 10, 8);
    r.setSource(&contas_);
    r.setPrintIfEmpty(false);
    // A4 landscape is 297 mm wide, less two margins of 10 leaves 277, exactly where the last
    // column ends (270 + 7). Wider margins or columns would push "Emp" out of the printable area.
    const double largura = r.pageSetup().printableRect().width();
    // Clears what an earlier run of the same object left in the public totals.
    r.beforePrint = [this](Report &, bool) {
        Total_Debitos = vx::Decimal();
        Total_Creditos = vx::Decimal();
    };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(8);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 0, largura, 6}, QStringLiteral("Razão Analítico"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // A description that differs between merged companies is a group of its own.
    Group &conta = r.addGroup(QStringLiteral("qrgConta"));
    // The separator keeps company 1 with account 23 ("1|23") apart from company 12 with account 3
    // ("12|3"), which would otherwise join into the same key.
    conta.setKey([](const ReportContext &c) {
        return QVariant(Texto_do_Razao(c, "ID_Empresa") + QLatin1Char('|') + Texto_do_Razao(c, "ID_Conta_Contabil") + QLatin1Char('|')
                        + Texto_do_Razao(c, "Descricao_Conta_Contabil"));
    });
    conta.setNewPage(true);
    Band &topo = conta.header();
    topo.setHeight(28);
    topo.addText(QStringLiteral("qrlEmpresa"), {0, 0, largura, 4.5}).setFontSize(9).setExpression([this](const ReportContext &c) {
        // A merged row stands for several companies, so the name supplied by the caller replaces
        // the row's own. The flag is tested here, at print time, because the constructor runs
        // before the caller can set it.
        if (Nao_Quebrar_Relatorio_por_Empresa)
            return Nome_da_Empresa_no_Relatorio;
        return Empresa_do_Razao(c);
    });
    topo.addText(QStringLiteral("qrlPeriodo"), {0, 5, largura, 4.5}).setFontSize(9).setExpression([this](const ReportContext &) {
        return Periodo_do_Razao(Data_Lancamento_Inicial, Data_Lancamento_Final);
    });
    topo.addText(QStringLiteral("qrlConta"), {0, 11, 120, 4.5}).setBold(true).setExpression([](const ReportContext &c) {
        return QStringLiteral("Conta Contábil : ") + Texto_do_Razao(c, "ID_Conta_Contabil") + QStringLiteral("  ") + Texto_do_Razao(c, "Descricao_Conta_Contabil");
    });
    topo.addText(QStringLiteral("qrlTipo"), {125, 11, 40, 4.5}).setExpression([](const ReportContext &c) {
        return Texto_do_Razao(c, "Tipo_de_Conta_Contabil") == QLatin1String("D") ? QStringLiteral("Tipo : Devedora") : QStringLiteral("Tipo : Credora");
    });
    topo.addText(QStringLiteral("qrlSaldo_Anterior"), {170, 11, 27, 4.5}, QStringLiteral("Saldo Anterior:")).setBold(true);
    topo.addText(QStringLiteral("qrdbSaldo_Inicial"), {198, 11, 22, 4.5})
        .setField(QStringLiteral("Saldo_Inicial"))
        .setDisplayFormat(kValor_Razao)
        .setAlignment(Qt::AlignRight);
    Titulos_das_Colunas(topo, kColunasRazao, 22);
    topo.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 27, largura);
    // The public totals hold an account's sums from its footer until the next account's header has
    // printed, where they return to zero.
    topo.afterPrint = [this](BandEvent &) {
        Total_Debitos = vx::Decimal();
        Total_Creditos = vx::Decimal();
    };

    // The account row itself prints nothing: its lines are the sub-detail's.
    r.detail().setHeight(0);
    SubDetail &linhas = r.addSubDetail(QStringLiteral("qrsdLancamentos"), &lancamentos_);
    // Without this reload the sub-detail would go on showing whatever entries the dataset last
    // held, under the wrong account.
    linhas.onMasterRow = [this](const ReportContext &) { Abrir_Lancamentos(); };
    Band &linha = linhas.band();
    // Kept so that Preparar can reach the line's items; the band belongs to the report, so it is
    // not freed here.
    linha_ = &linha;
    linha.setHeight(4);
    Itens_das_Colunas(linha, kColunasRazao);
    // Every column starts with its trimmed text, and the date and the two amounts are set again
    // below, so this loop has to come first.
    for (const Coluna_do_Razao &c : kColunasRazao)
        linha.text(QStringLiteral("qrdb") + QLatin1String(c.campo)).setExpression([campo = c.campo](const ReportContext &x) {
            return Texto_do_Razao(x, campo);
        });
    linha.text(QStringLiteral("qrdbData_do_Lancamento")).setExpression([](const ReportContext &c) {
        return vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), c.value(QStringLiteral("Data_do_Lancamento")).toDateTime());
    });
    // The amounts are bound to their fields and not to text, so that the display format has a
    // number to work on.
    for (const char *valor : {"Valor_Debito", "Valor_Credito"})
        linha.text(QStringLiteral("qrdb") + QLatin1String(valor)).setField(QString::fromLatin1(valor)).setDisplayFormat(kValor_Razao);
    // The sums are tied to the entries' band because the amounts come from the sub-detail's rows,
    // not from the account rows. The group scope starts them again for each account.
    r.addSum(QStringLiteral("totDebitos"), QStringLiteral("Valor_Debito"), TotalScope::Group, &conta).setBand(linha);
    r.addSum(QStringLiteral("totCreditos"), QStringLiteral("Valor_Credito"), TotalScope::Group, &conta).setBand(linha);

    Band &fim = conta.footer();
    fim.setHeight(11);
    fim.addHorizontalLine(QStringLiteral("qrsTotal"), 0, 0.5, largura);
    fim.addText(QStringLiteral("qrlTotal_de_Lancamentos"), {Coluna_Razao("Historico_do_Lancamento").esquerda, 1.5, 60, 4},
                QStringLiteral("Total de Lançamentos:"))
        .setBold(true);
    fim.addText(QStringLiteral("qrlSaldo_Final"), {Coluna_Razao("Historico_do_Lancamento").esquerda, 6, 60, 4}, QStringLiteral("Saldo Final:")).setBold(true);
    // Position and width come from the column table, so a total stays under its column when that
    // column is moved.
    for (const auto &[coluna, total] : {std::pair{"Valor_Debito", "totDebitos"}, std::pair{"Valor_Credito", "totCreditos"}}) {
        const Coluna_do_Razao &c = Coluna_Razao(coluna);
        fim.addText(QStringLiteral("qrl") + QLatin1String(total), {c.esquerda, 1.5, c.largura, 4})
            .setTotal(QString::fromLatin1(total))
            .setDisplayFormat(kValor_Razao)
            .setAlignment(Qt::AlignRight)
            .setBold(true);
    }
    fim.addText(QStringLiteral("qrlValor_Saldo_Final"), {Coluna_Razao("Valor_Credito").esquerda, 6, Coluna_Razao("Valor_Credito").largura, 4})
        .setDisplayFormat(kValor_Razao)
        .setAlignment(Qt::AlignRight)
        .setBold(true)
        .setExpression([](const ReportContext &c) {
            // The nature of the account decides the signs. With an opening balance of 1000, debits
            // of 300 and credits of 500, a "C" account closes at 1000 + 500 - 300 = 1200, and a
            // debtor account at 1000 + 300 - 500 = 800.
            const vx::Decimal inicial = c.decimal(QStringLiteral("Saldo_Inicial")), debitos = c.total(QStringLiteral("totDebitos")),
                              creditos = c.total(QStringLiteral("totCreditos"));
            const bool credora = Texto_do_Razao(c, "Tipo_de_Conta_Contabil") == QLatin1String("C");
            return QVariant::fromValue(credora ? inicial + creditos - debitos : inicial + debitos - creditos);
        });
    fim.beforePrint = [this](BandEvent &e) {
        Total_Debitos = e.context.total(QStringLiteral("totDebitos"));
        Total_Creditos = e.context.total(QStringLiteral("totCreditos"));
    };

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlData_Impressao"), {0, 1.5, 28, 4}, QStringLiteral("Data da Impressão:"));
    // Left without text here; Preparar finds it by name and writes the day of printing.
    rodape.addText(QStringLiteral("qrlData"), {28, 1.5, 20, 4});
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 1.5, 14, 4}, QStringLiteral("Página:"));
    rodape.addText(QStringLiteral("qrlNumero_Pagina"), {largura - 16, 1.5, 16, 4}).setPageNumber(QStringLiteral("%1"));
}

void TrptCT_Razao_Analitico::Abrir(const QString &Sentenca)
{
    cdsContas.close();
    // Declared before the read so that its scope covers it; the object goes away when the method
    // ends.
    Mensagem_Aguarde aguarde;
    Abrir_Tabela(cdsContas, QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"), Sentenca);
}

// The entries of the account row: of its company, or of every filtered one when it merges them.
void TrptCT_Razao_Analitico::Abrir_Lancamentos()
{
    const auto campo = [this](const char *nome) { return cdsContas.fieldByName(QLatin1String(nome))->asString().trimmed(); };
    const qint64 empresa = cdsContas.fieldByName(QStringLiteral("ID_Empresa"))->asInteger();
    // Company 0 marks a merged row and takes the caller's filter, while company 3 gives "In (3)".
    // The filter goes into the statement as it is, so it must not be empty when rows are merged:
    // "In ()" is not valid SQL.
    const QString empresas = empresa == 0 ? Filtro_de_Empresas : vx::sqlNumber(empresa);
    // The outer joins keep entries that have no cost centre or third party, while an entry needs
    // its lot to appear. Null amounts become 0 for the sums. The order uses the table's own
    // columns, not the zero-filled texts that share their names. All six values go in through one
    // arg call, so a percent sign inside a value is not taken for a placeholder.
    const QString sql =
        QStringLiteral("Select A.ID_Empresa,  B.Descricao_Lote,  A.Data_do_Lancamento,  A.Historico_do_Lancamento,"
                       "  RTrim(C.Codigo_Centro_Custo) As Codigo_Centro_Custo,  %1,  %2,  RTrim(D.Nome_Fantasia) As Nome_Fantasia,"
                       "  IsNull(A.Valor_Debito, 0) As Valor_Debito,  IsNull(A.Valor_Credito, 0) As Valor_Credito"
                       "  From CT_Lancamento A"
                       "  Inner Join CT_Lote B On B.ID_Lote = A.ID_Lote"
                       "  Left Outer Join PG_Centro_Custo C On C.ID_Centro_Custo = A.ID_Centro_Custo"
                       "  Left Outer Join PG_Terceiro D On D.ID_Terceiro = A.ID_Terceiro"
                       "  Where A.ID_Empresa In (%3)    and A.ID_Conta_Contabil = %4"
                       "    and A.Data_do_Lancamento >= %5    and A.Data_do_Lancamento <= %6"
                       "  Order By A.Data_do_Lancamento, A.Documento_Numero, A.Documento_Item")
            .arg(Numero_e_Item("Documento_Numero", "Documento_Item", "Documento_Numero"),
                 Numero_e_Item("Identificador_Lancto", "Identificador_Lancto_Item", "Identificador_Lancto"), empresas,
                 vx::sqlText(campo("ID_Conta_Contabil")), vx::sqlDate(Data_Lancamento_Inicial), vx::sqlPeriodEnd(Data_Lancamento_Final));
    // This runs once per account row, so a dataset that already has its connection only gets the
    // new statement; otherwise it is opened through the module and provider.
    if (cdsLancamentos.connection())
        Reabrir_Tabela(cdsLancamentos, sql);
    else
        Abrir_Tabela(cdsLancamentos, QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"), sql);
}

// "Emp" only when the companies merge; the print date.
void TrptCT_Razao_Analitico::Preparar()
{
    Group &conta = qrpRazao_Analitico.group(QStringLiteral("qrgConta"));
    // Heading and item are switched together, and on every run, so that changing the flag between
    // two prints also brings the column back.
    conta.header().text(QStringLiteral("qrlID_Empresa")).setVisible(Nao_Quebrar_Relatorio_por_Empresa);
    linha_->text(QStringLiteral("qrdbID_Empresa")).setVisible(Nao_Quebrar_Relatorio_por_Empresa);
    qrpRazao_Analitico.pageFooter().text(QStringLiteral("qrlData")).setText(vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), vx::today()));
}

PageModel TrptCT_Razao_Analitico::Paginas()
{
    Preparar();
    return qrpRazao_Analitico.layout();
}

void TrptCT_Razao_Analitico::Visualizar()
{
    Preparar();
    preview(qrpRazao_Analitico, owner_);
}
