/*
 * Maintains manual accounting entries: a header edited here, with its debit and credit lines shown
 * in two grids and edited in a separate window. The header's status steers the window: the
 * after-scroll handler reads the lines and the difference for the current row and enables the
 * buttons that the status allows. Header edits go through the base form after the period checks,
 * while finalising, cancelling and reopening an entry are sent to the server as XML commands
 * through Enviar. Saves, line edits and commands end in Atualizar, which reloads
 * Sentenca_SQL_Atual and brings grids, labels and buttons back in step. Incluindo_ carries over
 * from insert to confirm whether the reload should look for a new row.
 */
#include "client/accounting/UfrmCT_Lancamento_Manual.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/UfrmCT_Lancamento_Manual_Item.h"
#include "client/accounting/UfrmCT_Lancamento_Manual_Procura.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/system/Clock.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// These are the values stored in ID_Status_Lancamento_Manual, and Sentenca_Padrao also writes the
// first one into its select. None of them is 0, which Status() keeps for the case of no row.
constexpr int kNao_Finalizado = 1;
constexpr int kFinalizado = 2;
constexpr int kCancelado = 3;
// Finalising an entry whose debits and credits differ.
constexpr int kFinalizar_com_Diferenca = 132;
const QString kFormato_Valor = QStringLiteral("#,###,###,##0.00");

// The lines of one side of the entry (both values read, the side's above 0), with their company,
// account and cost centre; a line whose account or cost centre does not exist is not listed.
QString Sentenca_Itens(qint64 ID_Lancamento_Manual, bool Debito)
{
    // The comma joins act as inner joins, and the group is reached through the cost centre, so the
    // description shown is group, dash, cost centre. Both grids use this one select, with
    // Condicao_Lado choosing the side. The order by item number keeps the lines in the same place
    // from one reload to the next.
    return QStringLiteral("Select I.ID_Lancamento_Manual_Item, E.Nome_Fantasia_Empresa, I.ID_Conta_Contabil, P.Descricao_Conta_Contabil,"
                          " Convert(varchar, G.Descr_Centro_Custo_Grupo) + ' - ' + Convert(varchar, C.Descricao_CC) as Descricao_Centro_Custo,"
                          " I.Historico_do_Lancamento_Manual, I.Valor_do_Debito, I.Valor_do_Credito"
                          "  From CT_Lancamento_Manual_Item I, PG_Empresa E, CT_Plano_Conta P, PG_Centro_Custo C, PG_Centro_Custo_Grupo G"
                          "  Where I.ID_Lancamento_Manual = ")
           + vx::sqlNumber(ID_Lancamento_Manual) + QStringLiteral("   and ") + Condicao_Lado(Debito)
           + QStringLiteral("   and E.ID_Empresa = I.ID_Empresa   and P.ID_Empresa = I.ID_Empresa   and P.ID_Conta_Contabil = I.ID_Conta_Contabil"
                            "   and C.ID_Centro_Custo = I.ID_Centro_Custo   and G.ID_Centro_Custo_Grupo = C.ID_Centro_Custo_Grupo"
                            "  Order By I.ID_Lancamento_Manual_Item");
}

// The two grids differ in the last column alone, which shows the debit or the credit value; the
// names listed here must match the columns that Sentenca_Itens selects.
void Colunas_Itens(vx::DBGrid &grade, bool Debito)
{
    grade.setColumns({{QStringLiteral("ID_Lancamento_Manual_Item"), QStringLiteral("Item")},
                      {QStringLiteral("Nome_Fantasia_Empresa"), QStringLiteral("Empresa")},
                      {QStringLiteral("ID_Conta_Contabil"), QStringLiteral("Conta Contábil")},
                      {QStringLiteral("Descricao_Conta_Contabil"), QStringLiteral("Descrição da Conta")},
                      {QStringLiteral("Descricao_Centro_Custo"), QStringLiteral("Centro de Custo")},
                      {QStringLiteral("Historico_do_Lancamento_Manual"), QStringLiteral("Histórico")},
                      {Debito ? QStringLiteral("Valor_do_Debito") : QStringLiteral("Valor_do_Credito"),
                       Debito ? QStringLiteral("Valor Débito") : QStringLiteral("Valor Crédito"), 0, true, {}, kFormato_Valor}});
}

} // namespace

// Opens the lookup lists, builds the toolbar, header fields and grids, then sets the dataset
// handlers and opens the list last. The after-scroll handler touches the labels, grids and
// buttons, so these must exist before the opening can fire it.
TfrmCT_Lancamento_Manual::TfrmCT_Lancamento_Manual(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Lancamento_Manual"));
    setWindowTitle(QStringLiteral("Lançamentos Manuais"));
    Abrir_Anos_Contabeis_Disponiveis(cdsCT_Ano);
    // Opened for year 0 so that the month lookup has a dataset to bind to; the real months come
    // with the first row or with the year chosen during an edit.
    Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, 0);
    Abrir_Tabela(cdsCT_Status_Lancamento_Manual, QStringLiteral("SCT"), QStringLiteral("dspCT_Status_Lancamento_Manual"),
                 QStringLiteral("Select *  From CT_Status_Lancamento_Manual "));

    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnMotivo_Cancelamento = bar.button(QStringLiteral("btnMotivo_Cancelamento"), QStringLiteral("visualizar"),
                                        QStringLiteral("Motivo do Cancelamento"), [this] { btnMotivo_CancelamentoClick(); });

    using FT = vx::FieldType;
    const unsigned ro = vx::ReadOnly;
    auto form = Formulario(cdsCT_Lancamento_Manual);
    auto cabecalho = form.row();
    // Filled by the window (a new header) and the server: hidden, never typed.
    cabecalho.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    cabecalho.edit({"ID_Lancamento_Manual", "Nº Lançamento", FT::AutoInc, 0, ro});
    dblcbAno = cabecalho.lookup({"Ano", "Ano", FT::Integer, 0, vx::Required}, cdsCT_Ano, QStringLiteral("Ano"), QStringLiteral("Ano"));
    dblcbMes = cabecalho.lookup({"Mes", "Mês", FT::Integer, 0, vx::Required}, cdsCT_Ano_Mes, QStringLiteral("Mes"), QStringLiteral("Nome_do_Mes"));
    cabecalho.date({"Data_do_Lancamento_Manual", "Data do Lançamento", FT::DateTime, 0, vx::Required});
    // Shown but disabled: a new header gets its status from onNewRecord, and later changes come
    // from the server's commands, not from typing.
    cabecalho.lookup({"ID_Status_Lancamento_Manual", "Status", FT::Integer}, cdsCT_Status_Lancamento_Manual,
                     QStringLiteral("ID_Status_Lancamento_Manual"), QStringLiteral("Descr_Status_Lancamento_Manual"))
        ->setEnabled(false);
    cabecalho.stretch();
    // The inclusion pair lacks the read-only flag because this window writes it, in onNewRecord
    // and again on confirm. The cancellation fields below are just read here, for the reason
    // window.
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FT::Integer, 0, vx::Hidden});
    form.field({"Data_Inclusao", "Data Inclusão", FT::DateTime, 0, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FT::Integer, 0, ro | vx::Hidden});
    form.field({"Data_Cancelamento", "Data Cancelamento", FT::DateTime, 0, ro | vx::Hidden});
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FT::String, 100, ro | vx::Hidden});
    // The months follow the chosen year.
    dblcbAno->onChange = [this] {
        // While browsing, the after-scroll handler loads the months, so a change of this box
        // caused by moving to another row is ignored. An emptied year asks for year 0.
        if (Editando())
            Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, dblcbAno->isEmptyValue() ? 0 : dblcbAno->keyValue().toInt());
    };

    auto info = form.row();
    lblResp_Inclusao = info.layout().label(QStringLiteral("lblResp_Inclusao"), QStringLiteral("Resp. Incl./Alteração: "));
    lblData_Inclusao = info.layout().label(QStringLiteral("lblData_Inclusao"), QStringLiteral("Data Incl./Alteração: "));
    info.stretch();
    lblDiferenca = info.layout().label(QStringLiteral("lblDiferenca"), QStringLiteral("Diferença: "));

    dsItens_Debito.setDataSet(&cdsItens_Debito);
    dsItens_Credito.setDataSet(&cdsItens_Credito);
    dbgItens_Debito = form.layout().add(QStringLiteral("dbgItens_Debito"), new vx::DBGrid(&dsItens_Debito), QStringLiteral("Débitos"));
    dbgItens_Credito = form.layout().add(QStringLiteral("dbgItens_Credito"), new vx::DBGrid(&dsItens_Credito), QStringLiteral("Créditos"));
    // One loop sets up both grids, the flag telling which side each one shows, so debit and credit
    // cannot drift apart in behaviour.
    for (auto [grade, debito] : {std::pair{dbgItens_Debito, true}, std::pair{dbgItens_Credito, false}}) {
        grade->setReadOnly(true);
        Colunas_Itens(*grade, debito);
        // The flag is captured through an initialiser because a structured binding cannot be
        // captured by its plain name before C++20. The copy also outlives the loop.
        grade->onDoubleClick = [this, debito = debito] { dbgItensDblClick(debito); };
    }

    auto botoes = form.row();
    botoes.stretch();
    btnFinalizar_Lancamento = botoes.layout().button(QStringLiteral("btnFinalizar_Lancamento"), QStringLiteral("Finalizar Lançamento"),
                                                     [this] { btnFinalizar_LancamentoClick(); });
    btnCancelar_Lancamento = botoes.layout().button(QStringLiteral("btnCancelar_Lancamento"), QStringLiteral("&Cancelar Lançamento"),
                                                    [this] { btnCancelar_LancamentoClick(); });
    btnAlterar_Lancamento = botoes.layout().button(QStringLiteral("btnAlterar_Lancamento"), QStringLiteral("&Alterar Lançamento"),
                                                   [this] { btnAlterar_LancamentoClick(); });
    // In a dialog, Qt lets Enter press an auto-default push button. Turning this off keeps Enter
    // in a field from starting a finalisation or a cancellation.
    for (QPushButton *b : {btnFinalizar_Lancamento, btnCancelar_Lancamento, btnAlterar_Lancamento})
        b->setAutoDefault(false);

    // A new header: the current company, user and time, not finalised (the server stamps the
    // user and the time again).
    cdsCT_Lancamento_Manual.onNewRecord = [](vx::ClientDataSet &ds) {
        // The main window is read when the record is created, so the header takes the company and
        // user current at that moment, not those from when the window was opened.
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
        ds.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(vx::now());
        ds.fieldByName(QStringLiteral("ID_Status_Lancamento_Manual"))->setAsInteger(kNao_Finalizado);
    };
    cdsCT_Lancamento_Manual.afterScroll = [this](vx::ClientDataSet &) { cdsCT_Lancamento_ManualAfterScroll(); };
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento_Manual"), Sentenca_Padrao());
    // Run by hand so that an empty result also sets up the labels, empties the grids and disables
    // the buttons.
    cdsCT_Lancamento_ManualAfterScroll();
}

// The starting list: entries of the current company, not finalised and last saved by the current
// user. For company 2 and user 15 it asks for ID_Empresa = 2, status 1 and ID_Resp_Inclusao = 15.
// An entry that is finalised therefore drops out of this list at the next reload.
QString TfrmCT_Lancamento_Manual::Sentenca_Padrao() const
{
    return QStringLiteral("Select *  From CT_Lancamento_Manual  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
           + QStringLiteral("   and ID_Status_Lancamento_Manual = ") + vx::sqlNumber(kNao_Finalizado)
           + QStringLiteral("   and ID_Resp_Inclusao = ") + vx::sqlNumber(frmMain->Entidade_Atual);
}

qint64 TfrmCT_Lancamento_Manual::Inteiro(const char *Campo) const
{
    // Needs a current row; callers go through Status(), the empty test or an edit in progress
    // before they read.
    return cdsCT_Lancamento_Manual.fieldByName(QLatin1String(Campo))->asInteger();
}

// Returns 0 for a closed or empty dataset, so a comparison with one of the three status constants
// also covers the case of no row.
qint64 TfrmCT_Lancamento_Manual::Status() const
{
    return cdsCT_Lancamento_Manual.active() && !cdsCT_Lancamento_Manual.isEmpty() ? Inteiro("ID_Status_Lancamento_Manual") : 0;
}

// Every scroll: the row's months, its lines on both sides, the difference, the responsible
// and the buttons the status allows.
void TfrmCT_Lancamento_Manual::cdsCT_Lancamento_ManualAfterScroll()
{
    const bool vazia = !cdsCT_Lancamento_Manual.active() || cdsCT_Lancamento_Manual.isEmpty();
    // 0 stands for no entry and is carried on into the item selects, so the grids are reopened in
    // that case too and do not keep the lines of the previous row.
    const qint64 id = vazia ? 0 : Inteiro("ID_Lancamento_Manual");
    // Skipped during an edit, when the months belong to the year being chosen and the row's own
    // year must not replace them.
    if (!Editando())
        Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, vazia ? 0 : int(Inteiro("Ano")));
    for (auto [itens, debito] : {std::pair{&cdsItens_Debito, true}, std::pair{&cdsItens_Credito, false}}) {
        // Closed first, since each row needs the same dataset opened with a different select.
        itens->close();
        Abrir_Tabela(*itens, QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento_Manual_Item"), Sentenca_Itens(id, debito));
    }
    // Reset before the query, so without an entry the difference is zero and not that of the last
    // row.
    Diferenca_ = vx::Decimal();
    if (id > 0) {
        // Abs drops the sign: debits of 300.00 and credits of 250.00 give 50.00, and so does the
        // reverse. The inner IsNull lets a line with one empty side count as 0, and the outer one
        // covers an entry without lines, whose sums are null. The sum reads the item table
        // directly, so it also counts lines that the joins of Sentenca_Itens leave out of the
        // grids.
        const QString valor = Select_Generico_Valor_SCT(
            QStringLiteral("Select IsNull(Abs(Sum(IsNull(Valor_do_Credito, 0)) - Sum(IsNull(Valor_do_Debito, 0))), 0) as Resultado "
                           " From CT_Lancamento_Manual_Item  Where ID_Lancamento_Manual = ")
            + vx::sqlNumber(id));
        // Text that does not read as a number becomes zero.
        Diferenca_ = vx::strToDecimalDef(valor, vx::Decimal());
    }
    lblDiferenca->setText(QStringLiteral("Diferença: ") + vx::formatFloat(kFormato_Valor, Diferenca_));
    lblResp_Inclusao->setText(QStringLiteral("Resp. Incl./Alteração: ")
                              + (vazia ? QString() : Retornar_Descricao_Entidade(int(Inteiro("ID_Resp_Inclusao")))));
    lblData_Inclusao->setText(QStringLiteral("Data Incl./Alteração: ")
                              + (vazia ? QString() : cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("Data_Inclusao"))->asString()));
    const qint64 status = Status();
    // An entry without lines has a difference of zero, so balance alone would let it be finalised;
    // this test keeps the button off until there is a line on one side.
    const bool tem_itens = !cdsItens_Debito.isEmpty() || !cdsItens_Credito.isEmpty();
    // The permission is asked for just when the difference is not zero. A pending entry with lines
    // and a difference of 0.00 enables the button for anyone, while one with 50.00 does so just
    // for a user with that permission. The false argument goes with the same call in
    // btnFinalizar_LancamentoClick.
    btnFinalizar_Lancamento->setEnabled(status == kNao_Finalizado && tem_itens
                                        && (Diferenca_.sign() == 0 || frmMain->Verificar_Comportamento_Entidade(kFinalizar_com_Diferenca, false)));
    // Cancelling and reopening both start from a finalised entry; the reason button needs a
    // cancelled one. At most one of these groups is enabled at a time, since a row has one status.
    btnCancelar_Lancamento->setEnabled(status == kFinalizado);
    btnAlterar_Lancamento->setEnabled(status == kFinalizado);
    btnMotivo_Cancelamento->setEnabled(status == kCancelado);
}

// The grids are switched off during an inclusion, when the header has no saved number yet to hang
// lines on, and back on after a save or a cancel.
void TfrmCT_Lancamento_Manual::Habilitar_Itens(bool Habilitar)
{
    dbgItens_Debito->setEnabled(Habilitar);
    dbgItens_Credito->setEnabled(Habilitar);
}

// Reloads the current select and stands on the new row after an inclusion, else on the same one.
void TfrmCT_Lancamento_Manual::Atualizar(bool Novo_Registro)
{
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Lancamento_Manual"), Novo_Registro);
    // The lines or the status may have changed while the cursor stays on the same row, so the
    // dependent parts are refreshed here without waiting for a scroll.
    cdsCT_Lancamento_ManualAfterScroll();
}

void TfrmCT_Lancamento_Manual::btnIncluirClick()
{
    dblcbAno->setEnabled(true);
    dblcbMes->setEnabled(true);
    Habilitar_Itens(false);
    TfrmPadraoCadastro::btnIncluirClick();
    // Taken from the real edit state and not simply set to true, so a base call that does not
    // start an edit leaves no inclusion pending.
    Incluindo_ = Editando();
}

void TfrmCT_Lancamento_Manual::btnAlterarClick()
{
    // An empty list has status 0 and is refused here as well. A finalised entry has to go through
    // btnAlterar_LancamentoClick first, which asks the server to reopen it.
    if (Status() != kNao_Finalizado) {
        vx::information(QStringLiteral("Alteração não permitida!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmCT_Lancamento_Manual::btnExcluirClick()
{
    if (Status() != kNao_Finalizado) {
        vx::information(QStringLiteral("Exclusão não permitida!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // The current row may be another one or none at all after the deletion, so grids, difference
    // and buttons are worked out again.
    cdsCT_Lancamento_ManualAfterScroll();
}

// Runs the checks in order and stops at the first that fails, with the row still in edit so that
// the user can correct it. Just after the last check are the user and time stamped and the base
// class asked to save.
void TfrmCT_Lancamento_Manual::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Has to come before the fields are read below, as the checks work on the dataset's values and
    // not on the controls.
    if (!Gravar_Controle_Atual())
        return;
    const QDate data = cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("Data_do_Lancamento_Manual"))->asDate();
    const int ano = int(Inteiro("Ano")), mes = int(Inteiro("Mes"));
    // The validity test comes first, so the year of an empty date is not looked up; both cases
    // share one message.
    if (!data.isValid() || !Verificar_Ano_Contabil_Disponivel(data.year())) {
        vx::information(QStringLiteral("Ano da Contabilidade não disponível"));
        return;
    }
    // The date must fall inside the chosen period: 31 March 2024 with year 2024 and month 4 is
    // refused, since 3 differs from 4.
    if (data.year() != ano || data.month() != mes) {
        vx::information(QStringLiteral("Data do Lançamento difere do Período Informado"));
        return;
    }
    // Closing entries in the period block the save, as further entries would alter a month that is
    // already closed.
    if (Verificar_Lancamentos_de_Encerramento(ano, mes, frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"));
        return;
    }
    // Stamped at each save and not just on inclusion, so the last user to save a header becomes
    // its responsible, and btnFinalizar_LancamentoClick accepts that user alone.
    cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
    cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(vx::now());
    TfrmPadraoCadastro::btnconfirmarClick();
    // On a failed save Incluindo_ stays as it was, so a second confirm of a new header is still
    // treated as an inclusion.
    if (!Atualizacao_OK)
        return;
    Habilitar_Itens(true);
    // The flag is copied and cleared before the reload, so the window is already out of inclusion
    // mode when Atualizar runs the scroll handler.
    const bool novo = Incluindo_;
    Incluindo_ = false;
    Atualizar(novo);
}

void TfrmCT_Lancamento_Manual::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Incluindo_ = false;
    Habilitar_Itens(true);
    // The after-scroll handler skipped the month list during the edit; this call brings back the
    // months of the row that is current now.
    cdsCT_Lancamento_ManualAfterScroll();
}

// The line window of the entry and side; the list is read again when it closes.
void TfrmCT_Lancamento_Manual::dbgItensDblClick(bool Debito)
{
    // Lines need a saved header, so a double click does nothing during an edit or without a row.
    if (Editando() || Status() == 0)
        return;
    {
        // The inner block destroys the line window before the reload starts. The header number and
        // side passed here tell it which lines to work on.
        TfrmCT_Lancamento_Manual_Item itens(this, Inteiro("ID_Lancamento_Manual"), Debito);
        vx::showModal(itens);
    }
    // Reloading also renews the difference, so the finalise button reacts at once to lines added
    // or changed.
    Atualizar();
}

// Shared gate of the three status commands. It shows its own message, so callers just return on
// false, and it needs a current row, which is why they test Status() for 0 before calling it.
bool TfrmCT_Lancamento_Manual::Periodo_Aberto()
{
    const QDate data = cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("Data_do_Lancamento_Manual"))->asDate();
    if (!data.isValid() || !Verificar_Ano_Contabil_Disponivel(data.year())) {
        vx::information(QStringLiteral("Ano da Contabilidade não disponível"));
        return false;
    }
    // Uses the stored year and month, whereas the test above uses the year of the date;
    // btnconfirmarClick has made the two agree for headers saved here.
    if (Verificar_Lancamentos_de_Encerramento(int(Inteiro("Ano")), int(Inteiro("Mes")), frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"));
        return false;
    }
    return true;
}

// The server's refusal is shown; in every case the list is read again.
void TfrmCT_Lancamento_Manual::Enviar(const QString &Texto)
{
    // Waits for the server's answer before the reload, so the list that follows shows the result
    // of the command.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCT, Texto);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // Done after a refusal too, as a refusal may mean that the entry on the server no longer
    // matches the row on screen.
    Atualizar();
}

void TfrmCT_Lancamento_Manual::btnFinalizar_LancamentoClick()
{
    // The silent return covers an empty list; Periodo_Aberto has already told the user why when it
    // returns false.
    if (Status() == 0 || !Periodo_Aberto())
        return;
    if (Inteiro("ID_Resp_Inclusao") != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o responsável pela inclusão pode efetuar a Finalização do lançamento!"));
        return;
    }
    if (Status() != kNao_Finalizado) {
        vx::information(QStringLiteral("Status do Lançamento não permite a sua finalização, Verifique"));
        return;
    }
    // Repeats the rule behind the button's state, using the difference from the last scroll
    // handler run. Line changes made through this window have passed through Atualizar by then.
    if (Diferenca_.sign() != 0 && !frmMain->Verificar_Comportamento_Entidade(kFinalizar_com_Diferenca, false)) {
        vx::information(QStringLiteral("Impossível Finalizar o Lançamento, verifique valores de Débito e Crédito"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a Finalização do Lançamento Manual?")))
        return;
    // The command carries just the entry's number; the window does not write the new status itself
    // but sees it through the reload in Enviar.
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("finalizar_lancamento_manual"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_lancamento_manual"), QString::number(Inteiro("ID_Lancamento_Manual")));
    Enviar(Texto_Comando_XML(xml));
}

void TfrmCT_Lancamento_Manual::btnCancelar_LancamentoClick()
{
    if (Status() == 0 || !Periodo_Aberto())
        return;
    // Just a finalised entry can be cancelled; one not yet finalised can be deleted through
    // btnExcluirClick instead.
    if (Status() != kFinalizado) {
        vx::information(QStringLiteral("Status do Lançamento não permite o seu cancelamento, Verifique"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma o Cancelamento do Lançamento Manual?")))
        return;
    // A dismissed box gives no value and is turned into empty text, so it ends in the same refusal
    // as a reason made of blanks.
    const QString motivo = vx::inputBox(QStringLiteral("Cancelamento de Lancçamento Manual"), QStringLiteral("Informe o Motivo :"))
                               .value_or(QString())
                               .trimmed();
    if (motivo.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o Motivo do Cancelamento"));
        return;
    }
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("cancelar_lancamento_manual"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_lancamento_manual"), QString::number(Inteiro("ID_Lancamento_Manual")));
    // Unlike the other two commands, this one also names the user, who is recorded next to the
    // reason as responsible for the cancellation.
    Adicionar_Elemento_XML(xml, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(xml, QStringLiteral("motivo_cancelamento"), vx::sqlText(motivo));
    // The channel carries UTF-8, and the declaration says so.
    Enviar(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?> \r") + Texto_Comando_XML(xml));
}

void TfrmCT_Lancamento_Manual::btnAlterar_LancamentoClick()
{
    if (Status() == 0 || !Periodo_Aberto())
        return;
    if (Status() != kFinalizado) {
        vx::information(QStringLiteral("Status do Lançamento não permite o seu cancelamento, Verifique"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Todos Lançamentos gerados por este Lançamento Manual serão excluídos, \n"
                                    "e o Status do Lançamento Manual será modificado para Não Finalizado, \n"
                                    "necessitando ser Finalizado após as alterações \n"
                                    "Confirma a Alteração deste Lançamento Manual ?")))
        return;
    // As the prompt announces, an accepted command puts the entry back to not finalised. The
    // reload then lets btnAlterarClick edit the header, and the entry must be finalised again
    // afterwards.
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("alterar_lancamento_manual"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_lancamento_manual"), QString::number(Inteiro("ID_Lancamento_Manual")));
    Enviar(Texto_Comando_XML(xml));
}

void TfrmCT_Lancamento_Manual::btnMotivo_CancelamentoClick()
{
    // Checked here as well as through the button's state, since the cancellation fields have
    // meaning just for a cancelled entry.
    if (Status() != kCancelado)
        return;
    TfrmMotivo_de_Cancelamento motivo(this);
    // The reason window gets its data as copied values before it is shown; they come from the
    // hidden fields of the header.
    motivo.Identificador_Processo = QStringLiteral("Lançamento Manual: ") + QString::number(Inteiro("ID_Lancamento_Manual"));
    motivo.Data_Cancelamento = cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("Data_Cancelamento"))->asString();
    motivo.Motivo_Cancelamento = cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("Motivo_Cancelamento"))->asString();
    motivo.ID_Entidade_Resp_Cancelamento = int(Inteiro("ID_Resp_Cancelamento"));
    vx::showModal(motivo);
}

// The search starts from the standard select; a select it returns becomes the current one.
void TfrmCT_Lancamento_Manual::btnFiltrarClick()
{
    // Set before the search window opens, so a search closed without a result falls back to the
    // user's own pending entries and drops an earlier search.
    Sentenca_SQL_Atual = Sentenca_Padrao();
    QString sentenca;
    {
        TfrmCT_Lancamento_Manual_Procura procura(this);
        vx::showModal(procura);
        // The text is copied out before the inner block ends, because the search window and its
        // members are destroyed there.
        sentenca = procura.Sentenca_SQL_Filtro;
    }
    if (!sentenca.trimmed().isEmpty()) {
        Sentenca_SQL_Atual = sentenca;
        Atualizar();
        // Tested after the reload, so the message speaks of the new select's result and not of the
        // previous list.
        if (cdsCT_Lancamento_Manual.isEmpty())
            vx::information(QStringLiteral("Não foram encontrados Lançamentos Manuais com os parâmetros informados."));
    }
    Atualizar();
}

void registerWindows_UfrmCT_Lancamento_Manual()
{
    // Makes the window available to WindowRegistry under its class name.
    vx::registerWindow<TfrmCT_Lancamento_Manual>(QStringLiteral("TfrmCT_Lancamento_Manual"));
}
