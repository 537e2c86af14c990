/*
 * Shows an account's movements for a period beside four balances, and feeds the same rows to the
 * printout and the CSV export. The caller's properties are taken in FormShow; btnFiltrarClick then
 * runs two queries, one for the rows in cdsMovimentacao and one for the balances. That search also
 * stores Saldo_Anterior and Saldo_Atual, which printing and exporting read later, so those two
 * depend on a search having run. The export rebuilds a running balance row by row from
 * Saldo_Anterior, whereas the balances on the screen come from the server's daily balance table.
 */
#include "client/finance/UfrmMovimentacao_de_Contas.h"

#include "client/finance/Impressao_Digital.h"
#include "client/finance/uRpt_Movimentacao_de_Contas.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/dataset/Field.h"
#include "platform/format/Encoding.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

namespace Comp = vx::domain::Comportamento;

// Used for the four balance labels: two decimals and no thousands grouping, unlike the grid's
// Valor column, whose format groups the digits.
const QString kFormato_Saldo_Extrato = QStringLiteral("0.00");

// A field of the export: one that holds the separator, a quote or a line break is quoted, its
// quotes doubled, so that a history with ";" keeps the later columns in place.
QString Campo_CSV_Extrato(const QString &Texto)
{
    // Text without any of the four special characters goes out unchanged, so ordinary histories
    // carry no quotes.
    if (!Texto.contains(QLatin1Char(';')) && !Texto.contains(QLatin1Char('"')) && !Texto.contains(QLatin1Char('\r'))
        && !Texto.contains(QLatin1Char('\n')))
        return Texto;
    // The inner quotes are doubled before the outer pair is added; in the other order the outer
    // pair would be doubled too. For example, Taxa "A"; maio becomes "Taxa ""A""; maio".
    QString t = Texto;
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Reads one balance of the reply row. A row that is too short, or a value that cannot be read as a
// number, gives zero, so the callers need no check of their own; a missing balance and a true zero
// therefore look the same.
vx::Decimal Saldo_da_Resposta(const QStringList &Linha, int Coluna)
{
    return Coluna < Linha.size() ? vx::replyDecimal(Linha.at(Coluna)).value_or(vx::Decimal()) : vx::Decimal();
}

} // namespace

TfrmMovimentacao_de_Contas::TfrmMovimentacao_de_Contas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmMovimentacao_de_Contas"));
    setWindowTitle(QStringLiteral("Movimentação"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 600);
    using FT = vx::FieldType;
    // The fields are declared here, ahead of the display formats and the grid that use them.
    cdsMovimentacao.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento_Item"));
    // The hidden columns are still filled by the search. Conteudo_Exportacao reads Valor_Debito
    // and Valor_Credito from them, so they cannot be dropped as unused by the grid.
    vx::declareFields(cdsMovimentacao,
                      {{"Data_do_Movimento", "Data", FT::Date},
                       {"ID_Movimento", "Mov", FT::Integer},
                       {"Historico", "Histórico", FT::String, 100},
                       {"Valor", "Valor", FT::BCD},
                       {"Descr_Conta_Grupo", "Descr_Conta_Grupo", FT::String, 50, vx::Hidden},
                       {"Descr_Conta", "Descr_Conta", FT::String, 50, vx::Hidden},
                       {"Descr_Resu_Tipo_Movimento_Item", "Descr_Resu_Tipo_Movimento_Item", FT::String, 50, vx::Hidden},
                       {"Valor_Debito", "Valor_Debito", FT::BCD, 0, vx::Hidden},
                       {"Valor_Credito", "Valor_Credito", FT::BCD, 0, vx::Hidden}});
    cdsMovimentacao.fieldByName(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    cdsMovimentacao.fieldByName(QStringLiteral("Data_do_Movimento"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    dsMovimentacao.setDataSet(&cdsMovimentacao);
    // Together with the read-only grid, this keeps typing on a row from putting the dataset into
    // edit state.
    dsMovimentacao.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto conta = form.row();
    lblGrupo_da_Conta = conta.label(QStringLiteral("lblGrupo_da_Conta"), QStringLiteral("Grupo: "));
    lblConta = conta.label(QStringLiteral("lblConta"), QStringLiteral("Conta: "));
    conta.stretch();
    auto periodo = form.row();
    edtData_Inicial = periodo.field(QStringLiteral("Período"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = periodo.field(QStringLiteral("à"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    btnFiltrar = periodo.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    periodo.stretch();
    DBGrid1 = form.add(QStringLiteral("DBGrid1"), new vx::DBGrid(&dsMovimentacao), QString());
    DBGrid1->setReadOnly(true);
    DBGrid1->onDoubleClick = [this] { vx::guarded([this] { DBGrid1DblClick(); }); };
    auto saldos = form.row();
    // Adds a caption and its value label as a pair and returns the value label. The caption's
    // object name drops the "lbl" prefix of the value's: lblSaldo_Atual gets the caption
    // lblLegenda_Saldo_Atual. The value starts as a formatted zero until a search replaces it.
    const auto saldo = [&](const char *nome, const char *legenda) {
        saldos.label(QStringLiteral("lblLegenda_") + QString::fromLatin1(nome).mid(3), QString::fromUtf8(legenda));
        return saldos.label(QString::fromLatin1(nome), vx::formatFloat(kFormato_Saldo_Extrato, vx::Decimal()));
    };
    lblSaldo_Anterior = saldo("lblSaldo_Anterior", "Saldo Anterior: ");
    lblMovimentacao_no_Periodo = saldo("lblMovimentacao_no_Periodo", "Movimentação do Período: ");
    lblSaldo_Parcial = saldo("lblSaldo_Parcial", "Saldo Parcial: ");
    lblSaldo_Atual = saldo("lblSaldo_Atual", "Saldo Atual: ");
    saldos.stretch();
    auto arquivo = form.group(QStringLiteral("gbArquivo_a_Ser_Gerado"), QStringLiteral("Arquivo a ser Exportado"));
    gbArquivo_a_Ser_Gerado = qobject_cast<QGroupBox *>(arquivo.container());
    fneArquivo_a_Ser_Exportado = arquivo.add(QStringLiteral("fneArquivo_a_Ser_Exportado"), new vx::DirectoryEdit, QStringLiteral("Arquivo a ser Exportado"));
    fneArquivo_a_Ser_Exportado->setSaveFile(QStringLiteral("Arquivo a ser Exportado"), QStringLiteral("Txt"), QStringLiteral("Arquivo CSV (*.CSV)"));
    // Runs before the browse dialog opens, so that the name derived from the period is already in
    // the box at that moment.
    fneArquivo_a_Ser_Exportado->beforeBrowse = [this] { fneArquivo_a_Ser_ExportadoButtonClick(); };
    auto acoes = form.row();
    btnLancamentos_Despesas_e_Taxas = acoes.button(QStringLiteral("btnLancamentos_Despesas_e_Taxas"), QStringLiteral("Despesas e Taxas"),
                                                   [this] { btnLancamentos_Despesas_e_TaxasClick(); });
    acoes.stretch();
    btn_Exportacao_Extrato_CSV = acoes.button(QStringLiteral("btn_Exportacao_Extrato_CSV"), QStringLiteral("Exportação em CSV"),
                                              [this] { btn_Exportacao_Extrato_CSVClick(); });
    btnImprimir = acoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmMovimentacao_de_Contas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Skipping them keeps FormShow from running again when the program itself did not show the
    // window.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmMovimentacao_de_Contas::FormShow()
{
    // The caller passes its values as dynamic properties, so they are moved into the fields before
    // the labels below use them.
    vx::takeProperty(this, "ID_Conta", ID_Conta);
    vx::takeProperty(this, "Descr_Conta", Descr_Conta);
    vx::takeProperty(this, "Descr_Grupo", Descr_Grupo);
    lblConta->setText(QStringLiteral("Conta: ") + Descr_Conta);
    lblGrupo_da_Conta->setText(QStringLiteral("Grupo: ") + Descr_Grupo);
    // Asked once: the export stays as it is for the window's life.
    const bool exportar = frmMain->Verificar_Comportamento_Entidade(Comp::Exportar_Extrato_de_Conta, false);
    btn_Exportacao_Extrato_CSV->setEnabled(exportar);
    gbArquivo_a_Ser_Gerado->setEnabled(exportar);
    fneArquivo_a_Ser_Exportado->setEnabled(exportar);
}

// ---- The search

void TfrmMovimentacao_de_Contas::btnFiltrarClick()
{
    // Both ends are required, since the two queries below put both dates into their conditions.
    if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Informe o período que deseja consultar!"));
        return;
    }
    // The yyyyMMdd form without separators is read by SQL Server in the same way whatever the
    // session's date format is.
    const QString inicio = vx::sqlText(edtData_Inicial->date().toString(QStringLiteral("yyyyMMdd")));
    // The end carries a time so that movements recorded during the last day still fall in the
    // range: for 31 March 2024 the limit is 20240331 23:59:59, where the bare date would mean
    // midnight at its start.
    const QString fim = vx::sqlText(edtData_Final->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual), conta = vx::sqlNumber(ID_Conta);
    // The history is the movement's own note, or the item type's description when the note is null
    // or blank. Valor is credit less debit, so a debit of 150 shows as -150. The three sort keys
    // give a fixed order even within one movement, which matters because the export accumulates
    // its balance in this order.
    const QString sentenca =
        QStringLiteral("Select G.Descr_Conta_Grupo, K.Descr_Conta, M.ID_Movimento, M.Data_do_Movimento,"
                       "  Case When IsNull(RTrim(M.Observacao), '') <> '' Then M.Observacao Else T.Descr_Tipo_Movimento_Item End as Historico,"
                       "  T.Descr_Resu_Tipo_Movimento_Item, IsNull(I.Valor_Credito, 0) - IsNull(I.Valor_Debito, 0) as Valor,"
                       "  IsNull(I.Valor_Debito, 0) as Valor_Debito, IsNull(I.Valor_Credito, 0) as Valor_Credito"
                       "  From FI_Movimento_Item I"
                       "  Inner Join FI_Movimento M On M.ID_Movimento = I.ID_Movimento"
                       "  Inner Join FI_Tipo_Movimento_Item T On T.ID_Tipo_Movimento_Item = I.ID_Tipo_Movimento_Item"
                       "  Inner Join FI_Conta K On K.ID_Empresa = I.ID_Empresa and K.ID_Conta = I.ID_Conta"
                       "  Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
                       "  Where I.ID_Empresa = %1    and I.ID_Conta = %2    and M.ID_Status_Movimento = %3"
                       "    and M.Data_do_Movimento >= %4    and M.Data_do_Movimento <= %5"
                       "  Order By M.Data_do_Movimento, M.ID_Movimento, I.ID_Movimento_Item")
            .arg(empresa, conta, vx::sqlNumber(vx::domain::Status_Movimento::Finalizado), inicio, fim);
    Reabrir_Tabela(cdsMovimentacao, sentenca);
    cdsMovimentacao.first();
    // The balance rows of the account: the first from the start on, the last up to the end and
    // the last of all.
    const QStringList linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select (Select Top 1 A.Saldo_Anterior From FI_Conta_Saldo A Where A.ID_Empresa = %1 and A.ID_Conta = %2 and A.Data >= %3"
                       "  Order By A.Data) as Saldo_Anterior,"
                       "  (Select Top 1 B.Saldo_na_Data From FI_Conta_Saldo B Where B.ID_Empresa = %1 and B.ID_Conta = %2 and B.Data <= %4"
                       "  Order By B.Data Desc)"
                       "  - (Select Top 1 C.Saldo_Anterior From FI_Conta_Saldo C Where C.ID_Empresa = %1 and C.ID_Conta = %2 and C.Data >= %3"
                       "  Order By C.Data) as Movimentacao_do_Periodo,"
                       "  (Select Top 1 D.Saldo_na_Data From FI_Conta_Saldo D Where D.ID_Empresa = %1 and D.ID_Conta = %2 and D.Data <= %4"
                       "  Order By D.Data Desc) as Saldo_Parcial,"
                       "  (Select Top 1 E.Saldo_na_Data From FI_Conta_Saldo E Where E.ID_Empresa = %1 and E.ID_Conta = %2  Order By E.Data Desc) as Saldo_Atual")
            .arg(empresa, conta, inicio, fim));
    // The labels stand in the order of the select's four columns; moving one without the other
    // would put a balance under the wrong caption.
    QLabel *const rotulos[] = {lblSaldo_Anterior, lblMovimentacao_no_Periodo, lblSaldo_Parcial, lblSaldo_Atual};
    for (int i = 0; i < 4; ++i)
        rotulos[i]->setText(vx::formatFloat(kFormato_Saldo_Extrato, Saldo_da_Resposta(linha, i)));
    // Kept as decimals rather than read back from the labels, because printing and exporting need
    // the values and not their formatted text. Positions 0 and 3 are the first and last columns of
    // the select.
    Saldo_Anterior = Saldo_da_Resposta(linha, 0);
    Saldo_Atual = Saldo_da_Resposta(linha, 3);
}

void TfrmMovimentacao_de_Contas::DBGrid1DblClick()
{
    // A double click can arrive before any search or over an empty grid, when there is no current
    // row to take an id from.
    if (!cdsMovimentacao.active() || cdsMovimentacao.isEmpty())
        return;
    // The id is copied out first and captured by value, so the window receives the row that was
    // clicked whatever happens to the cursor afterwards.
    const int movimento = int(cdsMovimentacao.fieldByName(QStringLiteral("ID_Movimento"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmConsulta_Movimento_Financeiro"), this,
                                        [movimento](QWidget &w) { w.setProperty("ID_Movimento", movimento); });
}

// ---- Print, expenses and export

void TfrmMovimentacao_de_Contas::btnImprimirClick()
{
    // The report is a local object, so its values must be in place before Visualizar, and it is
    // destroyed when this method ends.
    Trpt_Movimentacao_de_Contas relatorio(this);
    relatorio.Saldo_Anterior = Saldo_Anterior;
    relatorio.Saldo_Atual = Saldo_Atual;
    relatorio.Periodo_Inicial = edtData_Inicial->date();
    relatorio.Periodo_Final = edtData_Final->date();
    // The clone lets the report walk the same rows with a cursor of its own, leaving the grid's
    // current row alone. Before the first search there is nothing to clone, and the report runs
    // without rows from here.
    if (cdsMovimentacao.active())
        relatorio.cdsMovimentacao.cloneCursor(cdsMovimentacao, true);
    relatorio.Visualizar();
}

void TfrmMovimentacao_de_Contas::btnLancamentos_Despesas_e_TaxasClick()
{
    // Two checks in sequence: Verificar_Impressao_Digital first, then the user's behaviour.
    // Failing the first ends the method with no message from here; failing the second explains
    // why.
    if (!Verificar_Impressao_Digital(this))
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Lancamento_Despesas_e_Taxas, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para efetuar Lançamento de Despesas e Taxas"));
        return;
    }
    // The target window is reached by its registered name and configured through properties, so
    // these strings must match the names it reads. The account of this statement, in the current
    // company, is passed as the one to be debited.
    vx::WindowRegistry::instance().open(QStringLiteral("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta"), this, [this](QWidget &w) {
        w.setProperty("ID_Movimento", 0);
        w.setProperty("ID_Tipo_Movimento", vx::domain::Tipo_Movimento::Tesouraria);
        w.setProperty("ID_Tipo_Movimento_Item", vx::domain::Tipo_Movimento_Item::Despesas_Diversas);
        w.setProperty("ID_Empresa_para_Debito", frmMain->Empresa_Atual);
        w.setProperty("ID_Conta_para_Debito", ID_Conta);
    });
    // Searches again once the window has returned, so that anything posted there appears in the
    // rows and balances. With no period filled in, the search stops at its own message.
    btnFiltrarClick();
}

void TfrmMovimentacao_de_Contas::fneArquivo_a_Ser_ExportadoButtonClick()
{
    // For 1 to 31 March 2024 the name is Extrato_20240301_20240331.CSV; with year first, the files
    // of one folder sort by period.
    Arquivo_Exportacao = QStringLiteral("Extrato_") + edtData_Inicial->date().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_')
                         + edtData_Final->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".CSV");
    fneArquivo_a_Ser_Exportado->setText(Arquivo_Exportacao);
    if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty())
        vx::information(QStringLiteral("Necessário Informar um Período Válido"));
}

QByteArray TfrmMovimentacao_de_Contas::Conteudo_Exportacao()
{
    // The seven titles follow the order of the list joined in the loop; a column added to one has
    // to be added to the other.
    QString texto = QStringLiteral("Data Movimento;Mov;Histórico;Saldo Anterior;Débito;Crédito;Saldo Atual\r");
    // Starting from 1000, a debit of 150 gives a line going from 1000 to 850, and a credit of 200
    // after it a line from 850 to 1050.
    vx::Decimal saldo = Saldo_Anterior;
    // Walks the grid's own dataset, not a clone, so the cursor is left at the end of the rows. The
    // dataset must be open, which the caller has checked.
    for (cdsMovimentacao.first(); !cdsMovimentacao.eof(); cdsMovimentacao.next()) {
        const auto campo = [&](const char *nome) { return cdsMovimentacao.fieldByName(QString::fromLatin1(nome)); };
        const vx::Decimal debito = campo("Valor_Debito")->asDecimal(), credito = campo("Valor_Credito")->asDecimal();
        const vx::Decimal atual = saldo + credito - debito;
        // The history is the one free text among the seven values, hence the one that goes through
        // the quoting.
        texto += QStringList{vx::dateToStr(campo("Data_do_Movimento")->asDate()), QString::number(campo("ID_Movimento")->asInteger()),
                             Campo_CSV_Extrato(campo("Historico")->asString().trimmed()), vx::floatToStr(saldo), vx::floatToStr(debito),
                             vx::floatToStr(credito), vx::floatToStr(atual)}
                     .join(QLatin1Char(';'))
                 + QLatin1Char('\r');
        // The closing balance of this line becomes the opening balance of the next.
        saldo = atual;
    }
    return vx::encode(texto, vx::Charset::Windows1252);
}

void TfrmMovimentacao_de_Contas::btn_Exportacao_Extrato_CSVClick()
{
    if (!cdsMovimentacao.active() || cdsMovimentacao.isEmpty()) {
        vx::information(QStringLiteral("Não Existem Informações a serem Exportadas!"));
        return;
    }
    const QString nome = fneArquivo_a_Ser_Exportado->text().trimmed();
    // Built before the file is opened: opening truncates, so an error while building leaves an
    // existing file of that name untouched.
    const QByteArray conteudo = Conteudo_Exportacao();
    QFile arquivo(nome);
    // The empty name is tested first, so that no attempt is made to open a file without one.
    if (nome.isEmpty() || !arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        vx::information(QStringLiteral("Erro na Criação do Arquivo!!!") + QLatin1Char('\r') + arquivo.errorString());
        return;
    }
    // QFile buffers what it is given, so a full disk may show up at the flush and not at the
    // write. Both are checked before success is announced.
    if (arquivo.write(conteudo) != conteudo.size() || !arquivo.flush()) {
        vx::information(QStringLiteral("Erro na Criação do Arquivo!!!") + QLatin1Char('\r') + arquivo.errorString());
        return;
    }
    arquivo.close();
    vx::information(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso !"));
}

void registerWindows_UfrmMovimentacao_de_Contas()
{
    // Other windows open this one by this text, so it has to stay in step with the name they use.
    vx::registerWindow<TfrmMovimentacao_de_Contas>(QStringLiteral("TfrmMovimentacao_de_Contas"));
}
