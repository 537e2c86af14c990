/*
 * Turns a chosen month and year into one of three workbooks, each filled from a single SQL query.
 * Every window takes the same path: Validar reads the period from the controls into mes_ and ano_,
 * Sentenca puts those two numbers into its query, and Preencher_Planilha_DVN walks the resulting
 * cdsFI_DVN and writes one sheet row per record from row 4 down. Sentenca therefore depends on a
 * Validar that returned true, since mes_ and ano_ start at 0 and nothing else here sets them. The
 * two CYCRED windows share their period controls, joins and month filter, so that both select
 * titles in the same way.
 */
#include "client/finance/UfrmFI_DVN_Analise_Mensal.h"

#include "client/shell/Meses_Contabeis.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace {

// Lower end of the year list in the CYCRED windows. Ler_Periodo does not know this limit: it
// accepts any year from 1900 to 9999, so the list alone keeps earlier years out.
constexpr int kPrimeiro_Ano_Cycred = 2013;

// The month and year as whole numbers; false when either is missing or not a month / year.
bool Ler_Periodo(const QString &Mes, const QString &Ano, int &mes, int &ano)
{
    // Only the first two characters of the month count, so "03 - " followed by a name and a bare
    // "03" both give 3. The outputs are written before they are checked: after a false return they
    // hold the rejected values, 0 where the conversion failed, and must not be used in a query.
    bool mesOk = false, anoOk = false;
    mes = Mes.trimmed().left(2).toInt(&mesOk);
    ano = Ano.trimmed().toInt(&anoOk);
    // One message covers every failure, whether a part is missing, is not a number or is out of
    // range, such as month 13 or year 24. The message is shown here, so callers just pass the
    // result on.
    if (Mes.trimmed().isEmpty() || Ano.trimmed().isEmpty() || !mesOk || !anoOk || mes < 1 || mes > 12 || ano < 1900 || ano > 9999) {
        vx::information(QStringLiteral("Obrigatório informar o período"));
        return false;
    }
    return true;
}

// The CYCRED windows' titles: of species 1 in status 1 or 3 of every company, with their company,
// its group and the customer; issued in the month %1 of the year %2.
const QString kTitulos_Cycred = QStringLiteral("  From FI_Titulo Ti"
                                               "  Inner Join PG_Empresa E On E.ID_Empresa = Ti.ID_Empresa"
                                               "  Inner Join PG_Empresa_Grupo G On G.ID_Empresa_Grupo = E.ID_Empresa_Grupo"
                                               "  Inner Join PG_Terceiro T On T.ID_Terceiro = Ti.ID_Terceiro");
// This part opens the Where clause, so a query that needs one more join has to put it between
// kTitulos_Cycred and this text. The %1 and %2 stay open until the whole query has been joined
// together and its arg call fills them.
const QString kTitulos_Cycred_do_Mes = QStringLiteral("  Where Ti.ID_Especie_Titulo = 1  and Ti.ID_Status_Titulo In (1, 3)"
                                                      "  and Month(Ti.Data_Emissao) = %1  and Year(Ti.Data_Emissao) = %2");

} // namespace

// ---- Invoice by invoice ----

TfrmFI_DVN_Analise_Mensal::TfrmFI_DVN_Analise_Mensal(QWidget *owner)
    : TfrmFI_Planilha_DVN(owner, QStringLiteral("frmFI_DVN_Analise_Mensal"), QStringLiteral("Declaração de Volume de Negócios - Análise Mensal"),
                          QStringLiteral("SFA"), QStringLiteral("dspExtrato_de_Comissoes"), vx::systemPath(QStringLiteral("DVN")),
                          kFiltro_Planilha_DVN, QStringLiteral("&Gerar DVN"))
{
    Mostrar_Sucesso = false;
    vx::FormBuilder periodo = Formulario().group(QStringLiteral("gbPeriodo"), QStringLiteral("Período"));
    auto linha = periodo.row();
    cbMes = linha.field<QComboBox>(QStringLiteral("Mes"), QStringLiteral("cbMes"));
    // The month can be typed as well as picked, which is why its text goes through the checks in
    // Ler_Periodo instead of the list index being used.
    cbMes->setEditable(true);
    // The layout of the items matters to two readers: Ler_Periodo takes the two leading digits,
    // and the sheet title drops the first four characters and trims the rest to get the name
    // alone. The padding to two digits keeps both positions the same for months 1 and 12.
    for (int m = 1; m <= 12; ++m)
        cbMes->addItem(QStringLiteral("%1 - %2").arg(m, 2, 10, QLatin1Char('0')).arg(Nome_do_Mes(m)));
    // A combo box selects its first item as soon as it is filled. Clearing that leaves the month
    // empty, so a forgotten choice is reported instead of silently producing January.
    cbMes->setCurrentIndex(-1);
    edtAno = linha.field<QLineEdit>(QStringLiteral("Ano"), QStringLiteral("edtAno"));
    edtAno->setMaxLength(4);
    CheckBox1 = Formulario().add(QStringLiteral("CheckBox1"), new QCheckBox(QStringLiteral("Todas as Filiais")));
    // Ticked and locked because the choice is fixed: Sentenca takes every company of the group and
    // does not look at this box.
    CheckBox1->setChecked(true);
    CheckBox1->setEnabled(false);
    Terminar_Formulario();
}

void TfrmFI_DVN_Analise_Mensal::showEvent(QShowEvent *event)
{
    TfrmFI_Planilha_DVN::showEvent(event);
    // The folder is the same one handed to the base class in the constructor. mkpath also creates
    // missing parent folders and succeeds when the folder is already there, so it can run again
    // each time the window is shown.
    QDir().mkpath(vx::systemPath(QStringLiteral("DVN")));
}

// Besides answering whether the period is valid, this stores it in mes_ and ano_ for Sentenca.
// Changing the controls afterwards has no effect on the query until Validar runs again.
bool TfrmFI_DVN_Analise_Mensal::Validar() { return Ler_Periodo(cbMes->currentText(), edtAno->text(), mes_, ano_); }

// Selects the outgoing invoices in status 2 or 3 that have a payment condition and were issued in
// the period. The companies are found in two steps: the current company gives its group, and the
// group gives all its companies. No column is taken from the municipality and state tables, yet
// their inner joins still matter: an invoice whose customer has no matching municipality or state
// is left out. Changing them to outer joins, or dropping them, could change which invoices are
// declared.
QString TfrmFI_DVN_Analise_Mensal::Sentenca() const
{
    return QStringLiteral("Select LTrim(RTrim(T.Nome_Fantasia)) As Nome_Fantasia, T.Razao_Social, T.CNPJ_CPF, T.Inscricao_Estadual,"
                          "  N.ID_Nota_Fiscal, N.Valor_Total_NF_Fat, C.Descricao_Resu_Cond_Pagto,"
                          "  T.Limite_de_Credito, T.Limite_de_Credito_Seguradora, T.Limite_de_Credito_Diretoria"
                          "  From FA_Nota_Fiscal N"
                          "  Inner Join PG_Terceiro T On T.ID_Terceiro = N.ID_Terceiro"
                          "  Inner Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado"
                          "    and M.ID_Municipio = T.ID_Municipio"
                          "  Inner Join PG_Estado U On U.ID_Pais = T.ID_Pais and U.Codigo_Estado = T.Codigo_Estado"
                          "  Inner Join PG_Condicao_Pagamento C On C.ID_Condicao_Pagamento = N.ID_Condicao_Pagamento"
                          "  Where N.Nota_Fiscal_de_Entrada = 'N'  and N.ID_Status_Faturamento In (2, 3)"
                          "    and N.ID_Condicao_Pagamento Is Not Null"
                          "    and Month(N.Data_Emissao_NF_Fat) = %1  and Year(N.Data_Emissao_NF_Fat) = %2"
                          "    and N.ID_Empresa In (Select E.ID_Empresa From PG_Empresa E Where E.ID_Empresa_Grupo ="
                          "      (Select G.ID_Empresa_Grupo From PG_Empresa G Where G.ID_Empresa = %3))"
                          "  Order By LTrim(T.Nome_Fantasia), T.Razao_Social, T.CNPJ_CPF, T.Inscricao_Estadual, N.ID_Nota_Fiscal")
        .arg(vx::sqlNumber(mes_), vx::sqlNumber(ano_), vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmFI_DVN_Analise_Mensal::Preencher_Planilha_DVN(vx::XlsxSheet &Planilha)
{
    Planilha.setName(QStringLiteral("Análise Mensal"));
    TPlanilha_DVN dvn(Planilha, 8);
    using A = vx::XlsxAlign;
    // With "03 - Março" and 2024 the title ends in "Março/2024". The 10 is the number of headings
    // passed just below, so adding a column means changing both, as well as the format table and
    // the row loop.
    dvn.Titulo(QStringLiteral("Declaração de Volume de Négócios - Análise Mensal - Nota por Nota - %1/%2")
                   .arg(cbMes->currentText().mid(4).trimmed(), edtAno->text().trimmed()),
               10);
    dvn.Cabecalhos({{QStringLiteral("Nome Fantasia")},
                    {QStringLiteral("Razão Social do Cliente")},
                    {QStringLiteral("CNPJ/CPF")},
                    {QStringLiteral("Inscrição Estadual")},
                    {QStringLiteral("Nota Fiscal"), A::Center},
                    {QStringLiteral("Valor Total da NF"), A::Right},
                    {QStringLiteral("Cond. Pagamento")},
                    {QStringLiteral("Limite de Crédito"), A::Right},
                    {QStringLiteral("Limite Crédito Seguradora"), A::Right},
                    {QStringLiteral("Limite Crédito Diretoria"), A::Right}});
    // The columns' formats down to row 6000.
    const QString texto = QStringLiteral("@"), valor = TPlanilha_DVN::Formato_Valor(true);
    // The entries hold references to texto and valor, not copies, so those two strings must be
    // declared before the table and outlive it. Each letter stands for the column at the same
    // position in the headings, A being the first.
    const struct {
        const char *coluna;
        const QString &formato;
        A alinhamento;
    } formatos[] = {{"A", texto, A::Left},  {"B", texto, A::Left},  {"C", texto, A::Left},  {"D", texto, A::Left},  {"E", texto, A::Right},
                    {"F", valor, A::Right}, {"G", texto, A::Left},  {"H", valor, A::Right}, {"I", valor, A::Right}, {"J", valor, A::Right}};
    // For column F the range comes out as "F4:F6000". This runs before the data is written because
    // the loop below gives single limit cells another format; done afterwards, it would put the
    // amount format back on them.
    for (const auto &f : formatos) {
        const QString faixa = QLatin1String(f.coluna) + QStringLiteral("4:") + QLatin1String(f.coluna) + QStringLiteral("6000");
        Planilha.setNumberFormat(faixa, f.formato);
        Planilha.setAlignment(faixa, f.alinhamento);
        Planilha.setFontSize(faixa, 8);
    }
    vx::ClientDataSet &ds = cdsFI_DVN;
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    // Row 4 is also where the formatted ranges start, so the two have to move together. An empty
    // dataset is at its end right after first(), which leaves a sheet with title and headings
    // only.
    int linha = 4;
    for (ds.first(); !ds.eof(); ds.next(), ++linha) {
        dvn.Texto(linha, 1, campo("Nome_Fantasia")->asString().trimmed());
        dvn.Texto(linha, 2, campo("Razao_Social")->asString().trimmed());
        dvn.Texto(linha, 3, campo("CNPJ_CPF")->asString());
        dvn.Texto(linha, 4, campo("Inscricao_Estadual")->asString());
        // Column E is formatted as text, because a numeric cell would drop the leading zeros of
        // the invoice number.
        dvn.Texto(linha, 5, Preencher_Zeros_Esquerda(campo("ID_Nota_Fiscal")->asString().trimmed(), 6));
        // Written as a number, not as formatted text, so that the workbook can add the column up.
        Planilha.setNumber(vx::XlsxWorkbook::address(linha, 6), campo("Valor_Total_NF_Fat")->asDecimal());
        dvn.Texto(linha, 7, campo("Descricao_Resu_Cond_Pagto")->asString().trimmed());
        int coluna = 8;
        for (const char *limite : {"Limite_de_Credito", "Limite_de_Credito_Seguradora", "Limite_de_Credito_Diretoria"}) {
            // A null limit is turned into zero first, so that a missing limit and a stored zero
            // take the same branch below.
            const vx::Decimal v = campo(limite)->isNull() ? vx::Decimal() : campo(limite)->asDecimal();
            const QString celula = vx::XlsxWorkbook::address(linha, coluna++);
            // No limit shows as an empty text, not as a zero amount.
            if (v == vx::Decimal()) {
                // The text format replaces, for this one cell, the amount format that its whole
                // column received earlier.
                Planilha.setNumberFormat(celula, texto);
                Planilha.setText(celula, QString());
            } else {
                Planilha.setNumber(celula, v);
            }
        }
    }
    dvn.Configurar_Pagina();
}

// ---- CYCRED ----

TfrmFI_DVN_Cycred::TfrmFI_DVN_Cycred(QWidget *owner, const QString &Nome, const QString &Titulo, const QString &Botao)
    : TfrmFI_Planilha_DVN(owner, Nome, Titulo, QStringLiteral("SFA"), QStringLiteral("dspExtrato_de_Comissoes"),
                          vx::systemPath(QStringLiteral("DVN")), kFiltro_Planilha_DVN, Botao)
{
    vx::FormBuilder periodo = Formulario().group(QStringLiteral("gbPeriodo"), QStringLiteral("Período"));
    auto linha = periodo.row();
    // Unlike the month in the invoice window, this box is not made editable. The text is either a
    // list item or empty, so in practice Ler_Periodo only refuses it when nothing has been chosen.
    cbMes = linha.field<QComboBox>(QStringLiteral("Mes"), QStringLiteral("cbMes"));
    for (int m = 1; m <= 12; ++m)
        cbMes->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    cbMes->setCurrentIndex(-1);
    // The years are worked out once, when the window is built. Built in 2015, the list would hold
    // 2013, 2014 and 2015, and a window left open into January would not gain the new year.
    cbAno = linha.field<QComboBox>(QStringLiteral("Ano"), QStringLiteral("cbAno"));
    // Every year of declarations up to this one can be chosen.
    for (int a = kPrimeiro_Ano_Cycred; a <= vx::today().year(); ++a)
        cbAno->addItem(QString::number(a));
    cbAno->setCurrentIndex(-1);
    Terminar_Formulario();
}

// Stores the period for the Sentenca of both derived windows, which read the protected mes_ and
// ano_ of this class.
bool TfrmFI_DVN_Cycred::Validar() { return Ler_Periodo(cbMes->currentText(), cbAno->currentText(), mes_, ano_); }

// Taken from the texts of the boxes because mes_ is a plain number and would lose the leading zero
// of the month.
QString TfrmFI_DVN_Cycred::Periodo() const { return cbMes->currentText().trimmed() + QLatin1Char('/') + cbAno->currentText().trimmed(); }

TfrmFI_DVN_Cycred_Analise_Mensal::TfrmFI_DVN_Cycred_Analise_Mensal(QWidget *owner)
    : TfrmFI_DVN_Cycred(owner, QStringLiteral("frmFI_DVN_Cycred_Analise_Mensal"),
                        QStringLiteral("Declaração de Volume de Negócios - CYCRED - Análise Mensal"), QStringLiteral("&Gerar DVN"))
{
}

// The inner query labels each title and the outer one sums by label. The first matching case wins:
// with an insurer limit, a title issued on 1 March and due on 15 April has 45 days and falls in
// '31 a 60 Dias'; without a limit, a title due on its issue day is a cash sale even if the buyer
// is one of the own companies. A null limit counts as no limit. The join to V relies on each CNPJ
// occurring once in PG_Empresa, as a second match would count the title twice. The descending
// order puts 'Sim' before 'Não'.
QString TfrmFI_DVN_Cycred_Analise_Mensal::Sentenca() const
{
    // P, the term in days, decides the band of a customer with an insurer limit; without one the
    // kind of sale: in cash, to one of the system's own companies, refused by the insurer, other.
    const QString sentenca =
        QStringLiteral("Select X.Descricao_Empresa_Grupo, X.Possui_Limite_de_Credito_Seguradora, X.Agrupamento_Vencimento_ou_Tipo_da_Venda,"
                       "  Sum(X.Titulo_Valor) As Valor_Total_Faturado"
                       "  From (Select G.Descricao_Empresa_Grupo, Ti.Titulo_Valor,"
                       "    Case When T.Limite_de_Credito_Seguradora > 0 Then 'Sim' Else 'Não' End As Possui_Limite_de_Credito_Seguradora,"
                       "    Case When T.Limite_de_Credito_Seguradora > 0 Then"
                       "      Case When DateDiff(day, Ti.Data_Emissao, Ti.Data_Vencimento) <= 30 Then '00 a 30 Dias'"
                       "        When DateDiff(day, Ti.Data_Emissao, Ti.Data_Vencimento) <= 60 Then '31 a 60 Dias'"
                       "        When DateDiff(day, Ti.Data_Emissao, Ti.Data_Vencimento) <= 90 Then '61 a 90 Dias'"
                       "        When DateDiff(day, Ti.Data_Emissao, Ti.Data_Vencimento) <= 120 Then '91 a 120 Dias'"
                       "        Else '121 Dias ou mais' End"
                       "      When DateDiff(day, Ti.Data_Emissao, Ti.Data_Vencimento) = 0 Then 'Vendas à Vista'"
                       "      When V.ID_Empresa Is Not Null Then 'Vendas à Empresa Vinculada'"
                       "      When T.Limite_de_Credito_Seguradora_Negado = 'S' Then 'Classificados como Nada'"
                       "      Else 'Outros' End As Agrupamento_Vencimento_ou_Tipo_da_Venda")
        + kTitulos_Cycred + QStringLiteral("  Left Join PG_Empresa V On V.CNPJ_Empresa = T.CNPJ_CPF") + kTitulos_Cycred_do_Mes
        + QStringLiteral(") X"
                         "  Group By X.Descricao_Empresa_Grupo, X.Possui_Limite_de_Credito_Seguradora, X.Agrupamento_Vencimento_ou_Tipo_da_Venda"
                         "  Order By X.Descricao_Empresa_Grupo, X.Possui_Limite_de_Credito_Seguradora Desc,"
                         " X.Agrupamento_Vencimento_ou_Tipo_da_Venda");
    // Both numbers go in with one call, after the parts have been joined, because the placeholders
    // sit in the shared month filter and not in the text written here.
    return sentenca.arg(vx::sqlNumber(mes_), vx::sqlNumber(ano_));
}

void TfrmFI_DVN_Cycred_Analise_Mensal::Preencher_Planilha_DVN(vx::XlsxSheet &Planilha)
{
    Planilha.setName(QStringLiteral("DVN"));
    TPlanilha_DVN dvn(Planilha, 10);
    dvn.Titulo(QStringLiteral("DVN CYCRED - ") + Periodo(), 4);
    dvn.Cabecalhos({{QStringLiteral("Empresa Grupo")},
                    {QStringLiteral("Possui Limite de Crédito Seguradora")},
                    {QStringLiteral("Agrupamento Vencimento")},
                    {QStringLiteral("Valor Total Faturado")}});
    vx::ClientDataSet &ds = cdsFI_DVN;
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    // After the loop linha is one past the last row written, which is why the frame below is given
    // linha - 1: five records fill rows 4 to 8 and leave linha at 9.
    int linha = 4;
    for (ds.first(); !ds.eof(); ds.next(), ++linha) {
        dvn.Texto(linha, 1, campo("Descricao_Empresa_Grupo")->asString().trimmed());
        dvn.Texto(linha, 2, campo("Possui_Limite_de_Credito_Seguradora")->asString().trimmed());
        dvn.Texto(linha, 3, campo("Agrupamento_Vencimento_ou_Tipo_da_Venda")->asString());
        dvn.Valor(linha, 4, campo("Valor_Total_Faturado")->asDecimal());
    }
    dvn.Emoldurar_Dados(linha - 1, 4);
    dvn.Configurar_Pagina();
}

TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados::TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados(QWidget *owner)
    : TfrmFI_DVN_Cycred(owner, QStringLiteral("frmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados"),
                        QStringLiteral("Declaração de Volume de Negócios - CYCRED - Análise Mensal - Títulos Detalhados"),
                        QStringLiteral("&Gerar Arquivo"))
{
}

// Uses the same joins and month filter as the summary, without the grouping, so it can serve to
// trace a total back to its titles. Prazo_de_Pagto is the same day difference from which the
// summary picks the term band. A change to the selection belongs in the shared constants, or the
// two workbooks stop agreeing.
QString TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados::Sentenca() const
{
    const QString sentenca =
        QStringLiteral("Select G.Descricao_Empresa_Grupo, E.Nome_Fantasia_Empresa, T.Nome_Fantasia, T.Razao_Social, T.CNPJ_CPF,"
                       "  T.Limite_de_Credito_Seguradora, T.Limite_de_Credito_Seguradora_Negado, Ti.FI_Numero_Titulo, Ti.FI_Parcela_Titulo,"
                       "  Ti.Data_Emissao, Ti.Data_Vencimento, DateDiff(day, Ti.Data_Emissao, Ti.Data_Vencimento) As Prazo_de_Pagto,"
                       "  Ti.Titulo_Valor")
        + kTitulos_Cycred + kTitulos_Cycred_do_Mes
        + QStringLiteral("  Order By G.Descricao_Empresa_Grupo, E.Nome_Fantasia_Empresa, T.Nome_Fantasia, Ti.FI_Numero_Titulo,"
                         " Ti.FI_Parcela_Titulo");
    return sentenca.arg(vx::sqlNumber(mes_), vx::sqlNumber(ano_));
}

void TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados::Preencher_Planilha_DVN(vx::XlsxSheet &Planilha)
{
    Planilha.setName(QStringLiteral("DVN - Títulos Detalhados"));
    TPlanilha_DVN dvn(Planilha, 10);
    dvn.Titulo(QStringLiteral("DVN CYCRED - Títulos Detalhados - ") + Periodo(), 13);
    dvn.Cabecalhos({{QStringLiteral("Empresa Grupo")},
                    {QStringLiteral("Nome Fantasia Empresa - Grupo")},
                    {QStringLiteral("Nome Fantasia - Cliente")},
                    {QStringLiteral("Razão Social - Cliente")},
                    {QStringLiteral("CNPJ_CPF - Cliente")},
                    {QStringLiteral("Limite de Crédito Seguradora")},
                    {QStringLiteral("Limite de Crédito Seguradora Negado")},
                    {QStringLiteral("Nº Título")},
                    {QStringLiteral("Parcela do Título")},
                    {QStringLiteral("Data Emissão")},
                    {QStringLiteral("Data Vencimento")},
                    {QStringLiteral("Prazo Pagto")},
                    {QStringLiteral("Valor do Título")}});
    // The CNPJ and the two date columns are made text before any data goes in, so that the
    // spreadsheet keeps leading zeros and shows the dates exactly as written. The ranges stop at
    // row 9000.
    for (const char *coluna : {"E", "J", "K"})
        Planilha.setNumberFormat(QLatin1String(coluna) + QStringLiteral("4:") + QLatin1String(coluna) + QStringLiteral("9000"), QStringLiteral("@"));
    vx::ClientDataSet &ds = cdsFI_DVN;
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)); };
    // A missing date becomes an empty cell; the null test has to come first, since the date is
    // only read and formatted when there is one.
    const auto data = [&](const char *nome) { return campo(nome)->isNull() ? QString() : vx::dateToStr(campo(nome)->asDate()); };
    int linha = 4;
    for (ds.first(); !ds.eof(); ds.next(), ++linha) {
        dvn.Texto(linha, 1, campo("Descricao_Empresa_Grupo")->asString().trimmed());
        dvn.Texto(linha, 2, campo("Nome_Fantasia_Empresa")->asString().trimmed());
        dvn.Texto(linha, 3, campo("Nome_Fantasia")->asString());
        dvn.Texto(linha, 4, campo("Razao_Social")->asString());
        dvn.Texto(linha, 5, campo("CNPJ_CPF")->asString().trimmed());
        // A null limit is passed on as a zero amount here, whereas the invoice sheet leaves such a
        // cell empty.
        dvn.Valor(linha, 6, campo("Limite_de_Credito_Seguradora")->isNull() ? vx::Decimal() : campo("Limite_de_Credito_Seguradora")->asDecimal());
        dvn.Texto(linha, 7, campo("Limite_de_Credito_Seguradora_Negado")->asString());
        dvn.Texto(linha, 8, campo("FI_Numero_Titulo")->asString());
        dvn.Texto(linha, 9, campo("FI_Parcela_Titulo")->asString().trimmed());
        dvn.Texto(linha, 10, data("Data_Emissao"));
        dvn.Texto(linha, 11, data("Data_Vencimento"));
        // The term is stored as a number so that the column can be sorted and calculated with,
        // unlike the dates beside it, which are text.
        Planilha.setNumber(vx::XlsxWorkbook::address(linha, 12), double(campo("Prazo_de_Pagto")->asInteger()));
        dvn.Valor(linha, 13, campo("Titulo_Valor")->asDecimal());
    }
    dvn.Emoldurar_Dados(linha - 1, 13);
    dvn.Configurar_Pagina();
}

void registerWindows_UfrmFI_DVN_Analise_Mensal()
{
    // The texts are the keys under which the windows are registered, so renaming a class does not
    // rename its key. TfrmFI_DVN_Cycred has no entry: its constructor is protected and it serves
    // only as a base.
    vx::registerWindow<TfrmFI_DVN_Analise_Mensal>(QStringLiteral("TfrmFI_DVN_Analise_Mensal"));
    vx::registerWindow<TfrmFI_DVN_Cycred_Analise_Mensal>(QStringLiteral("TfrmFI_DVN_Cycred_Analise_Mensal"));
    vx::registerWindow<TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados>(QStringLiteral("TfrmFI_DVN_Cycred_Analise_Mensal_Tit_Detalhados"));
}
