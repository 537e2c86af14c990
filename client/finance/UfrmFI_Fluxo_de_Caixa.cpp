/*
 * Asks for a base date, a month and an opening balance, and turns the matching data-warehouse rows
 * into a cash-flow workbook. A change of base date reloads the years, and a change of year reloads
 * the months. Printing checks the input, sets Periodo_Inicial and Periodo_Final, and counts the
 * rows before it builds the sheet. The row condition is built from those two members and the date
 * edit, so they must be set before any query on the cash-flow rows. The sheet is filled from top
 * to bottom, each section returning its total row so that the next block and the balance formulas
 * know where to go.
 */
#include "client/finance/UfrmFI_Fluxo_de_Caixa.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/files/XlsxWorkbook.h"
#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

namespace {

// These texts are compared with the stored Receita_ou_Despesa column, and kReceita also decides
// the caption of a section's total row, so they must stay equal to the stored values.
const QString kReceita = QStringLiteral("1 - Receita");
const QString kDespesa = QStringLiteral("2 - Despesa");
// The letter and the number below name the same column and must change together; columns A and B
// before it hold the section and the description.
const QString kPrimeira_Coluna_Data = QStringLiteral("C");
constexpr int kColuna_Primeira_Data = 3;

// Numbers count from 1, so 3 gives C and 27 gives AA.
QString Coluna(int Numero) { return vx::XlsxWorkbook::columnName(Numero); }
QString Celula(const QString &Coluna, int Linha) { return Coluna + QString::number(Linha); }

} // namespace

TfrmFI_Fluxo_de_Caixa::TfrmFI_Fluxo_de_Caixa(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Fluxo_de_Caixa"));
    setWindowTitle(QStringLiteral("Impressao do Fluxo de Caixa"));
    cdsCT_Ano.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"));
    cdsCT_Ano_Mes.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"));
    // The two cash-flow datasets share one provider but are opened separately: one lists the dates
    // that become columns, the other the lines of the section being written.
    cdsDatas_do_Fluxo_de_Caixa.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_DW_Fluxo_Caixa"));
    cdsItens_do_Fluxo_de_Caixa.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_DW_Fluxo_Caixa"));

    vx::FormBuilder form(this);
    edtData_Base = form.field(QStringLiteral("Data Base do Processamento"), QStringLiteral("edtData_Base"), new vx::DBDateEdit);
    QFont negrito = edtData_Base->font();
    negrito.setBold(true);
    edtData_Base->setFont(negrito);
    edtData_Base->onChange = [this] { edtData_BaseChange(); };
    vx::FormBuilder periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período"));
    dblkpAno = periodo.field(QStringLiteral("Ano"), QStringLiteral("dblkpAno"), new vx::DBLookupComboBox);
    dblkpAno->setListSource(&cdsCT_Ano);
    dblkpAno->setLookupField(QStringLiteral("Ano"));
    dblkpAno->setLookupDisplay(QStringLiteral("Ano"));
    dblkpAno->onChange = [this] { dblkpAnoChange(); };
    dblkpMes = periodo.field(QStringLiteral("Mês"), QStringLiteral("dblkpMes"), new vx::DBLookupComboBox);
    dblkpMes->setListSource(&cdsCT_Ano_Mes);
    dblkpMes->setLookupField(QStringLiteral("Mes"));
    dblkpMes->setLookupDisplay(QStringLiteral("Nome_do_Mes"));
    edtSaldo_Inicial = form.field(QStringLiteral("Saldo Inicial"), QStringLiteral("edtSaldo_Inicial"), new vx::DBCalcEdit);
    edtSaldo_Inicial->setDisplayFormat(QStringLiteral(",0.00"));
    auto botoes = form.row();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
    form.stretch();

    // Fills the year and month lists for the initial state. It has to come after both combo boxes
    // exist, because the handler clears their keys.
    edtData_BaseChange();
}

// ---- Handlers ----

void TfrmFI_Fluxo_de_Caixa::edtData_BaseChange()
{
    // An invalid date does not stop the reload: the lower limit then becomes 0, so the years are
    // filtered by Disponivel alone in practice.
    const QDate base = edtData_Base->date();
    Reabrir_Tabela(cdsCT_Ano, QStringLiteral("Select * From CT_Ano Where Disponivel = 'S' and Ano >= %1 Order By Ano")
                                  .arg(vx::sqlNumber(base.isValid() ? base.year() : 0)));
    // The year chosen before may not be in the new list, so the choice is dropped and the months
    // are rebuilt for "no year".
    dblkpAno->setKeyValue(vx::Value());
    dblkpAnoChange();
}

// Offers only months that do not lie before the base date. With a base date of 15/08/2024, the
// year 2024 is limited to months from 8 on, 2025 has no extra limit, and 2023 gets the condition 1
// = 0, which returns no month.
void TfrmFI_Fluxo_de_Caixa::dblkpAnoChange()
{
    const vx::Value chave = dblkpAno->keyValue();
    // A null, zero or negative key counts as year 0. With a valid base date that is below its
    // year, so the month list comes out empty until a year is chosen.
    const int ano = !chave.isNull() && chave.toInt() > 0 ? int(chave.toInt()) : 0;
    const QDate base = edtData_Base->date();
    QString condicao;
    if (base.isValid() && ano == base.year())
        condicao = QStringLiteral("  and Mes >= ") + vx::sqlNumber(base.month());
    else if (base.isValid() && ano < base.year())
        condicao = QStringLiteral("  and 1 = 0");
    Reabrir_Tabela(cdsCT_Ano_Mes, Sentenca_Meses_Contabeis(ano, condicao));
    cdsCT_Ano_Mes.first();
    // The month must be chosen again after each reload, since the old one may no longer be
    // offered.
    dblkpMes->setKeyValue(vx::Value());
}

// Checks the base date, then the period, then whether there are rows; each failure shows its
// message and leaves the window open for correction.
void TfrmFI_Fluxo_de_Caixa::btnImprimirClick()
{
    // The edit is committed before its date is read, so the checks and the queries below work from
    // the committed date.
    edtData_Base->commit();
    const QDate base = edtData_Base->date();
    if (!base.isValid()) {
        vx::information(QStringLiteral("Obrigatório informar a Data Base do Fluxo de Caixa"));
        return;
    }
    const vx::Value ano = dblkpAno->keyValue(), mes = dblkpMes->keyValue();
    if (ano.isNull() || ano.toInt() <= 0 || mes.isNull() || mes.toInt() <= 0) {
        vx::information(QStringLiteral("Obrigatório informar o período do Fluxo de Caixa"));
        return;
    }
    // In the base date's own month the period starts on the base date, otherwise on day 1. With a
    // base date of 15/08/2024, month 8 covers 15/08 to 31/08 and month 9 covers 01/09 to 30/09.
    if (ano.toInt() == base.year() && mes.toInt() == base.month())
        Periodo_Inicial = base;
    else
        Periodo_Inicial = QDate(int(ano.toInt()), int(mes.toInt()), 1);
    Periodo_Final = Retornar_Ultimo_Dia_do_Mes(Periodo_Inicial);
    // Both period members are already set here, as the condition reads them. Counting first avoids
    // writing a workbook without date columns.
    const QString linhas =
        Select_Generico_Valor_SFI(QStringLiteral("Select Count(*) From Vandrelux_DW.dbo.DW_Fluxo_Caixa Where ") + Condicao_Fluxo_de_Caixa());
    // The count arrives as text; an empty or non-numeric reply converts to 0 and is treated as no
    // rows.
    if (linhas.trimmed().toLongLong() <= 0) {
        vx::information(QStringLiteral("Não existem lançamentos para o período selecionado!"));
        return;
    }
    Gerar_Planilha_Fluxo_de_Caixa();
    accept();
}

// ---- The workbook ----

QString TfrmFI_Fluxo_de_Caixa::Condicao_Grupo()
{
    // The warehouse rows are matched by the company's trade name, not its ID. The inner select
    // finds the group of the current company and the outer one the names of the companies in it. A
    // company whose group is null matches nothing, because SQL equality with null is not true. The
    // text opens with "and", so it can only follow another condition.
    return QStringLiteral("  and Nome_Fantasia_Empresa In (Select E.Nome_Fantasia_Empresa From PG_Empresa E"
                          "    Where E.ID_Empresa_Grupo = (Select G.ID_Empresa_Grupo From PG_Empresa G Where G.ID_Empresa = %1))")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual));
}

QString TfrmFI_Fluxo_de_Caixa::Condicao_Fluxo_de_Caixa() const
{
    // Returns the condition without "Where", which the callers write themselves. The three values
    // are filled in by one arg call, and the group condition is appended afterwards, outside the
    // substitution. A period starting on 15/08/2024 gives the lower limit 20240815 00:00:00.
    return QStringLiteral("Data_do_Processamento = %1  and Data_Credito_ou_Pagto >= %2  and Data_Credito_ou_Pagto <= %3")
               .arg(vx::sqlDate(edtData_Base->date()),
                    vx::sqlText(Periodo_Inicial.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 00:00:00")),
                    vx::sqlPeriodEnd(Periodo_Final))
           + Condicao_Grupo();
}

void TfrmFI_Fluxo_de_Caixa::Gerar_Planilha_Fluxo_de_Caixa()
{
    const QString arquivo = vx::systemPath(QStringLiteral("Fluxo de Caixa.xlsx"));
    {
        // The inner block limits the lifetime of the wait message and the workbook: both are
        // destroyed before the saved file is handed to the desktop.
        Mensagem_Aguarde aguarde;
        vx::XlsxWorkbook pasta;
        vx::XlsxSheet &planilha = pasta.addSheet();
        Preencher_Planilha_Fluxo_de_Caixa(planilha);
        planilha.setPage(vx::XlsxOrientation::Landscape, vx::XlsxPaper::A4, 5);
        // The system folder may not exist yet on a new workstation.
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        pasta.save(arquivo);
    }
    Abrir_pelo_Desktop(QUrl::fromLocalFile(arquivo));
}

// Lays out the whole sheet: headings in row 3, opening balances in row 4, receipts from row 5,
// then expenses, the net result and the closing balance. Amounts per day are written as numbers,
// while totals and balances are mostly formulas, so they follow a later change made in the
// spreadsheet.
void TfrmFI_Fluxo_de_Caixa::Preencher_Planilha_Fluxo_de_Caixa(vx::XlsxSheet &Planilha)
{
    Planilha.setName(QStringLiteral("Fluxo de Caixa"));
    const QString condicao = Condicao_Fluxo_de_Caixa();
    Reabrir_Tabela(cdsDatas_do_Fluxo_de_Caixa, QStringLiteral("Select Distinct Data_Credito_ou_Pagto From Vandrelux_DW.dbo.DW_Fluxo_Caixa Where ")
                                                   + condicao + QStringLiteral("  Order By Data_Credito_ou_Pagto"));
    QList<QDate> datas;
    // The dates are copied to a list because both sections must use the same columns in the same
    // order. A date without rows in the period gets no column.
    for (cdsDatas_do_Fluxo_de_Caixa.first(); !cdsDatas_do_Fluxo_de_Caixa.eof(); cdsDatas_do_Fluxo_de_Caixa.next())
        datas << cdsDatas_do_Fluxo_de_Caixa.fieldByName(QStringLiteral("Data_Credito_ou_Pagto"))->asDate();
    // The dates take columns 3 to 3 + n - 1 and the total takes 3 + n. With 20 dates that is C to
    // V and the total in W; with 31 it is C to AG and the total in AH.
    const int n = int(datas.size());
    // Columns are named past Z as the file names them (AA, AB, ...): a month has up to 31 dates.
    const QString total = Coluna(kColuna_Primeira_Data + n);
    const vx::Decimal saldo_inicial = edtSaldo_Inicial->value();

    Planilha.setText(QStringLiteral("A1"), QStringLiteral("Fluxo de Caixa"));
    Planilha.setFontSize(QStringLiteral("A1"), 14);
    Planilha.setText(QStringLiteral("B1"), QStringLiteral("Período %1 à %2").arg(vx::dateToStr(Periodo_Inicial), vx::dateToStr(Periodo_Final)));
    Planilha.setFontSize(QStringLiteral("B1"), 10);
    Planilha.setText(QStringLiteral("A2"), QStringLiteral("Data Base: ") + vx::dateToStr(edtData_Base->date()));
    Planilha.setText(QStringLiteral("A3"), QStringLiteral("Receita ou Despesa"));
    Planilha.setText(QStringLiteral("B3"), QStringLiteral("Descrição"));
    Planilha.setBorders(QStringLiteral("A3:B3"));
    for (int i = 0; i < n; ++i) {
        const QString c = Coluna(kColuna_Primeira_Data + i);
        Planilha.setNumberFormat(Celula(c, 3), QStringLiteral("dd/mm/yyyy"));
        Planilha.setDate(Celula(c, 3), datas[i]);
        Planilha.setBorders(Celula(c, 3));
    }
    Planilha.setText(Celula(total, 3), QStringLiteral("Total"));
    Planilha.setBorders(Celula(total, 3));
    Planilha.setAlignment(Celula(total, 3), vx::XlsxAlign::Right);
    Planilha.setText(QStringLiteral("A4"), QStringLiteral("Saldo Inicial"));
    Planilha.setBorders(QStringLiteral("A4"));

    // Each section starts right below the total of the one before. With 2 kinds of receipt and 3
    // of expense, the receipts take rows 5 and 6 with their total in 7, the expenses rows 8 to 10
    // with their total in 11, the result is row 12 and the closing balance row 13.
    const int total_receitas = Preencher_Secao(Planilha, kReceita, 5, datas);
    const int total_despesas = Preencher_Secao(Planilha, kDespesa, total_receitas + 1, datas);
    const int resultado = total_despesas + 1, saldo_final = total_despesas + 2;
    Planilha.setText(Celula(QStringLiteral("A"), resultado), QStringLiteral("Receitas - Despesas"));
    Planilha.setText(Celula(QStringLiteral("A"), saldo_final), QStringLiteral("Saldo Final"));
    Planilha.setText(Celula(QStringLiteral("B"), saldo_final), QString());
    for (int linha : {resultado, saldo_final}) {
        Formatar_Celula_Negrito(Planilha, QStringLiteral("A"), linha);
        Planilha.setBorders(Celula(QStringLiteral("A"), linha));
    }
    // Runs to n inclusive, so the total column gets the same formulas as the days. Opening with
    // 1000, a first day of 500 in and 200 out closes at 1300; a second of 100 in and 400 out
    // closes at 1000. The total column gives 1000 + 600 - 600 = 1000, equal to the last day.
    for (int i = 0; i <= n; ++i) {
        const QString c = Coluna(kColuna_Primeira_Data + i);
        const QString receitas = Celula(c, total_receitas), despesas = Celula(c, total_despesas);
        Planilha.setFormula(Celula(c, resultado), QStringLiteral("=%1-%2").arg(receitas, despesas));
        Planilha.setFormula(Celula(c, saldo_final), QStringLiteral("=%1 + %2-%3").arg(Celula(c, 4), receitas, despesas));
        for (int linha : {resultado, saldo_final}) {
            Formatar_Celula_Numero(Planilha, c, linha);
            Formatar_Celula_Negrito(Planilha, c, linha);
        }
        // Each day opens with the closing balance of the day before; the total column with the
        // opening balance of the period.
        if (i == 0 || i == n)
            Planilha.setNumber(Celula(c, 4), saldo_inicial);
        else
            Planilha.setFormula(Celula(c, 4), QStringLiteral("=") + Celula(Coluna(kColuna_Primeira_Data + i - 1), saldo_final));
        Formatar_Celula_Numero(Planilha, c, 4);
    }
    // Only these two cells of row 4 hold the typed balance; the days between carry it over by
    // formula and stay in normal weight.
    Formatar_Celula_Negrito(Planilha, kPrimeira_Coluna_Data, 4);
    Formatar_Celula_Negrito(Planilha, total, 4);
    // Without dates, column C is the total column itself, so the double border that marks the
    // first day is left out.
    if (n > 0)
        Planilha.setBorders(Celula(kPrimeira_Coluna_Data, 4), vx::XlsxBorder::Double);
    // Comes last, when the cells that decide the widths are all written.
    Planilha.autoFitColumns();
}

// Writes one row per description and then the section's total row. Linha moves down with the
// dataset and stops on the row after the last line, which becomes the total row and the return
// value. A section without lines therefore takes just one row.
int TfrmFI_Fluxo_de_Caixa::Preencher_Secao(vx::XlsxSheet &Planilha, const QString &Secao, int Linha, const QList<QDate> &Datas)
{
    const QString condicao = Condicao_Fluxo_de_Caixa();
    Reabrir_Tabela(cdsItens_do_Fluxo_de_Caixa,
                   QStringLiteral("Select Distinct Receita_ou_Despesa, Descricao_Receita_ou_Despesa From Vandrelux_DW.dbo.DW_Fluxo_Caixa"
                                  " Where %1  and Receita_ou_Despesa = %2  Order By Receita_ou_Despesa, Descricao_Receita_ou_Despesa")
                       .arg(condicao, vx::sqlText(Secao)));
    const int n = int(Datas.size());
    const QString ultima = Coluna(kColuna_Primeira_Data + n - 1);
    const QString total = Coluna(kColuna_Primeira_Data + n);
    const int primeira = Linha;
    vx::ClientDataSet &itens = cdsItens_do_Fluxo_de_Caixa;
    for (itens.first(); !itens.eof(); itens.next(), ++Linha) {
        // The texts are trimmed here, so the sum query below trims the stored columns too;
        // otherwise padded values would not match.
        const QString secao = itens.fieldByName(QStringLiteral("Receita_ou_Despesa"))->asString().trimmed();
        const QString descricao = itens.fieldByName(QStringLiteral("Descricao_Receita_ou_Despesa"))->asString().trimmed();
        Planilha.setText(Celula(QStringLiteral("A"), Linha), secao);
        Planilha.setText(Celula(QStringLiteral("B"), Linha), descricao);
        for (int i = 0; i < n; ++i) {
            // One query runs per cell, so 10 descriptions over 20 dates make 200 queries. A date
            // on which this description has no rows sums to null, which IsNull turns into 0.
            const QString soma = Select_Generico_Valor_SFI(
                QStringLiteral("Select IsNull(Sum(Valor_Pendente), 0) From Vandrelux_DW.dbo.DW_Fluxo_Caixa"
                               " Where Data_do_Processamento = %1  and Data_Credito_ou_Pagto = %2"
                               "  and LTrim(RTrim(Receita_ou_Despesa)) = %3  and LTrim(RTrim(Descricao_Receita_ou_Despesa)) = %4")
                    .arg(vx::sqlDate(edtData_Base->date()), vx::sqlDate(Datas[i]), vx::sqlText(secao), vx::sqlText(descricao))
                + Condicao_Grupo());
            const QString c = Coluna(kColuna_Primeira_Data + i);
            // The reply writes the sum in the workstation's notation; the amounts are in cents.
            Planilha.setNumber(Celula(c, Linha), vx::strToDecimalDef(soma).round(2));
            Formatar_Celula_Numero(Planilha, c, Linha);
        }
        // Adds the days of this row: with 20 dates, row 5 gets =SUM(C5:V5).
        Planilha.setFormula(Celula(total, Linha), QStringLiteral("=SUM(%1:%2)").arg(Celula(kPrimeira_Coluna_Data, Linha), Celula(ultima, Linha)));
        Formatar_Celula_Numero(Planilha, total, Linha);
        Formatar_Celula_Negrito(Planilha, total, Linha);
    }
    // The section's total row; a section without lines totals 0.
    const int ultima_linha = Linha - 1;
    Planilha.setText(Celula(QStringLiteral("A"), Linha), Secao == kReceita ? QStringLiteral("Total das Receitas") : QStringLiteral("Total das Despesas"));
    Formatar_Celula_Negrito(Planilha, QStringLiteral("A"), Linha);
    Planilha.setText(Celula(QStringLiteral("B"), Linha), QString());
    // Frames columns A and B from the first line to the total; in an empty section both ends are
    // the same row.
    Planilha.setBorders(QStringLiteral("A%1:B%2").arg(primeira).arg(Linha));
    for (int i = 0; i <= n; ++i) {
        const QString c = Coluna(kColuna_Primeira_Data + i);
        // An empty section needs a plain 0. Its last line lies above its first, so with the total
        // in row 5 the formula would be SUM(C5:C4), a range that includes its own cell. Otherwise
        // the day columns add up their lines, and the last column adds up the total row across the
        // days.
        if (ultima_linha < primeira)
            Planilha.setNumber(Celula(c, Linha), 0.0);
        else if (i < n)
            Planilha.setFormula(Celula(c, Linha), QStringLiteral("=SUM(%1:%2)").arg(Celula(c, primeira), Celula(c, ultima_linha)));
        else
            Planilha.setFormula(Celula(c, Linha), QStringLiteral("=SUM(%1:%2)").arg(Celula(kPrimeira_Coluna_Data, Linha), Celula(ultima, Linha)));
        Formatar_Celula_Numero(Planilha, c, Linha);
        Formatar_Celula_Negrito(Planilha, c, Linha);
    }
    return Linha;
}

// The format shows whole units while the cell keeps its cents, so shown figures may not seem to
// add up: 10.40 and 10.40 appear as 10 and 10, and their sum 20.80 as 21.
void TfrmFI_Fluxo_de_Caixa::Formatar_Celula_Numero(vx::XlsxSheet &Planilha, const QString &Coluna, int Linha)
{
    const QString celula = Celula(Coluna, Linha);
    Planilha.setNumberFormat(celula, QStringLiteral("#,##0"));
    Planilha.setAlignment(celula, vx::XlsxAlign::Right);
    Planilha.setBorders(celula);
}

void TfrmFI_Fluxo_de_Caixa::Formatar_Celula_Negrito(vx::XlsxSheet &Planilha, const QString &Coluna, int Linha)
{
    Planilha.setBold(Celula(Coluna, Linha));
}

void registerWindows_UfrmFI_Fluxo_de_Caixa()
{
    vx::registerWindow<TfrmFI_Fluxo_de_Caixa>(QStringLiteral("TfrmFI_Fluxo_de_Caixa"));
}
