/*
 * Provides the common behaviour of a window that edits monthly account balances in a grid: loading
 * on first show, insert, change and delete from a pop-up menu, and saving by button or on closing.
 * Abrir_Saldos loads the rows, Periodo_da_Alteracao names the month a change affects, and
 * Antes_de_Gravar runs just before a row is posted. The grid is read-only except between an
 * accepted insert or change and the next save. Edits gather in the dataset's change log, and
 * applyUpdates sends them to the server.
 */
#include "client/accounting/UfrmCT_Saldo_Contabil.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"

#include <QMenu>
#include <QPushButton>

// Name, title, button caption and refusal text come from the caller, so windows that differ in
// these can share the class.
TfrmCT_Saldo_Contabil::TfrmCT_Saldo_Contabil(QWidget *owner, const QString &Nome, const QString &Titulo, const QString &Legenda_Gravar,
                                             QString Recusa_Gravacao)
    : QDialog(owner), Recusa_Gravacao_(std::move(Recusa_Gravacao))
{
    setObjectName(Nome);
    setWindowTitle(Titulo);
    cdsCT_Ano_Mes_Saldo.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes_Saldo"));
    dsCT_Ano_Mes_Saldo.setDataSet(&cdsCT_Ano_Mes_Saldo);
    using vx::FieldType;
    vx::declareFields(cdsCT_Ano_Mes_Saldo, {{"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required},
                                            {"ID_Conta_Contabil", "Conta Contábil", FieldType::String, 0, vx::Required},
                                            {"Ano", "Ano", FieldType::Integer, 0, vx::Required},
                                            {"Mes", "Mês", FieldType::Integer, 0, vx::Required},
                                            {"Saldo_Inicial", "Saldo Inicial", FieldType::BCD},
                                            {"Informado_Manualmente", "Informado Manualmente", FieldType::FixedString}});
    // Looked up after declareFields, which creates the field. The format keeps two decimals and at
    // least one digit before them, so 0.5 shows as 0.50.
    vx::Field *saldo = cdsCT_Ano_Mes_Saldo.fieldByName(QStringLiteral("Saldo_Inicial"));
    saldo->setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    saldo->setEditFormat(QStringLiteral("#,###,###,##0.00"));

    vx::FormBuilder form(this);
    dbgCT_Ano_Mes_Saldo = form.add(QStringLiteral("dbgCT_Ano_Mes_Saldo"), new vx::DBGrid(&dsCT_Ano_Mes_Saldo), Titulo);
    dbgCT_Ano_Mes_Saldo->setReadOnly(true);
    dbgCT_Ano_Mes_Saldo->onTitleClick = [this](vx::Field *f) { dbgCT_Ano_Mes_SaldoTitleClick(f); };
    auto botoes = form.row();
    botoes.stretch();
    btnGravar = botoes.button(QStringLiteral("btnGravar"), Legenda_Gravar, [this] { btnGravarClick(); });
    // In a dialog, Enter presses an auto-default button; switching that off keeps Enter in the
    // grid from saving by accident.
    btnGravar->setAutoDefault(false);

    PopupMenu1 = new QMenu(dbgCT_Ano_Mes_Saldo);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Creates one menu entry and ties it to a member function. The pointer is captured by value
    // because the click comes long after this lambda has returned.
    const auto acao = [this](const char *nome, const char *legenda, void (TfrmCT_Saldo_Contabil::*clique)()) {
        QAction *a = PopupMenu1->addAction(QString::fromUtf8(legenda));
        a->setObjectName(QString::fromLatin1(nome));
        QObject::connect(a, &QAction::triggered, this, [this, clique] { vx::guarded([&] { (this->*clique)(); }); });
        return a;
    };
    Incluir1 = acao("Incluir1", "Incluir", &TfrmCT_Saldo_Contabil::Incluir1Click);
    Alterar1 = acao("Alterar1", "Alterar", &TfrmCT_Saldo_Contabil::Alterar1Click);
    Excluir1 = acao("Excluir1", "Excluir", &TfrmCT_Saldo_Contabil::Excluir1Click);
    // Qt emits customContextMenuRequested only under this policy; without it the menu would not
    // open. The signal gives a position relative to the widget, while popup needs a screen
    // position.
    dbgCT_Ano_Mes_Saldo->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dbgCT_Ano_Mes_Saldo, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { PopupMenu1->popup(dbgCT_Ano_Mes_Saldo->mapToGlobal(p)); });
    // The server's text of a refused row comes first, then the window's own.
    cdsCT_Ano_Mes_Saldo.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    resize(620, 460);
}

// Sets which fields the grid shows, in the order given. Names must be those declared in the
// constructor.
void TfrmCT_Saldo_Contabil::Definir_Colunas(const std::vector<const char *> &Visiveis)
{
    std::vector<vx::DBGridColumn> colunas;
    for (const char *campo : Visiveis) {
        vx::DBGridColumn coluna{QString::fromLatin1(campo)};
        // The two lists pair up by position: "Sim" stands for S and "Não" for N, so they must keep
        // the same length and order.
        if (coluna.fieldName == QLatin1String("Informado_Manualmente")) {
            coluna.kind = vx::DBGridColumnKind::PickList;
            coluna.pickList = QStringList{QStringLiteral("Sim"), QStringLiteral("Não")};
            coluna.pickValues = QStringList{QStringLiteral("S"), QStringLiteral("N")};
        }
        colunas.push_back(coluna);
    }
    dbgCT_Ano_Mes_Saldo->setColumns(colunas);
}

// The pop-up's actions are offered only to holders of behaviour 149, asked when shown; the
// inputs are taken then and the rows read.
void TfrmCT_Saldo_Contabil::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event can come more than once in a window's life; the flag limits the permission
    // check and the load to the first. It is set before loading, so a failed load is not repeated
    // by a later show.
    if (Aberto_)
        return;
    Aberto_ = true;
    const bool permitido = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Saldos_Contabeis, false);
    for (QAction *a : {Incluir1, Alterar1, Excluir1})
        a->setVisible(permitido);
    vx::guarded([this] { Abrir_Saldos(); });
}

// Stops at the first refusal, so the user sees one message. The first two tests refuse on false,
// the third on true, when closing entries exist for the current company in that month.
bool TfrmCT_Saldo_Contabil::Periodo_Aberto(int Ano, int Mes)
{
    if (!Verificar_Ano_Contabil_Disponivel(Ano)) {
        vx::information(QStringLiteral("Ano da Contabilidade não está disponível"));
        return false;
    }
    if (!Verificar_Mes_Contabil_Disponivel(Ano, Mes)) {
        vx::information(QStringLiteral("Ano/Mês da Contabilidade não está disponível"));
        return false;
    }
    if (Verificar_Lancamentos_de_Encerramento(Ano, Mes, frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"));
        return false;
    }
    return true;
}

// Used before a change, before a deletion and again on saving, because the month may have been
// edited in between.
bool TfrmCT_Saldo_Contabil::Periodo_da_Alteracao_Aberto() const
{
    const auto [ano, mes] = Periodo_da_Alteracao();
    return Periodo_Aberto(ano, mes);
}

// Leaves the new row in insert state with the given values filled in; nothing is posted or sent
// until Gravar_Saldos. The grid is unlocked first so the user can complete the row.
void TfrmCT_Saldo_Contabil::Incluir_Saldo(const std::vector<std::pair<const char *, vx::Value>> &Valores)
{
    dbgCT_Ano_Mes_Saldo->setReadOnly(false);
    cdsCT_Ano_Mes_Saldo.append();
    for (const auto &[campo, valor] : Valores)
        cdsCT_Ano_Mes_Saldo.fieldByName(QString::fromLatin1(campo))->setValue(valor);
    dbgCT_Ano_Mes_Saldo->setFocus();
}

void TfrmCT_Saldo_Contabil::Alterar1Click()
{
    if (!cdsCT_Ano_Mes_Saldo.active() || cdsCT_Ano_Mes_Saldo.isEmpty())
        return;
    // Tested before the grid is unlocked, so a closed month leaves both grid and row untouched.
    if (!Periodo_da_Alteracao_Aberto())
        return;
    dbgCT_Ano_Mes_Saldo->setReadOnly(false);
    cdsCT_Ano_Mes_Saldo.edit();
    dbgCT_Ano_Mes_Saldo->setFocus();
}

// Balances the totalisation wrote ("N") are not deleted by hand.
void TfrmCT_Saldo_Contabil::Excluir1Click()
{
    vx::ClientDataSet &ds = cdsCT_Ano_Mes_Saldo;
    if (!ds.active() || ds.isEmpty())
        return;
    if (!Periodo_da_Alteracao_Aberto())
        return;
    if (!vx::confirm(QStringLiteral("Confirma a Exclusão do Saldo?")))
        return;
    // Trimmed and upper-cased because a fixed-width text can carry padding: "n " counts as N. Any
    // other value, a blank one included, may be deleted.
    if (ds.fieldByName(QStringLiteral("Informado_Manualmente"))->asString().trimmed().toUpper() == QLatin1String("N")) {
        vx::information(QStringLiteral("Apenas os saldos informados manualmente que podem ser excluídos"));
        return;
    }
    // The deletion goes to the change log first, and applyUpdates sends the whole log, not just
    // this row. A count above 0 means the server refused something; cancelUpdates then empties the
    // log, so the refused deletion is not sent again with the next save.
    ds.deleteRecord();
    if (ds.applyUpdates(0) > 0) {
        // The row the server kept shows again.
        ds.cancelUpdates();
        vx::information(QStringLiteral("Impossível efetuar exclusão"));
    }
}

void TfrmCT_Saldo_Contabil::btnGravarClick()
{
    // The result is not needed here: after a refused period the row stays in edit and the grid
    // stays unlocked, so the user can correct it.
    Gravar_Saldos();
}

// A row being inserted or edited passes the period test and is posted; whatever the log then
// holds is sent (a row the user left posted is never kept back unsent). The grid returns to
// read-only after the send, accepted or not.
bool TfrmCT_Saldo_Contabil::Gravar_Saldos()
{
    // Returns false only when the period test stops the save. A refusal by the server is reported
    // by message and still returns true.
    vx::ClientDataSet &ds = cdsCT_Ano_Mes_Saldo;
    if (!ds.active())
        return true;
    if (ds.isEditing()) {
        if (!Periodo_da_Alteracao_Aberto())
            return false;
        // Called while the row is still in edit state, the last moment its fields can be changed
        // before post.
        Antes_de_Gravar();
        ds.post();
    }
    if (ds.changeCount() > 0) {
        const int recusas = ds.applyUpdates(0);
        dbgCT_Ano_Mes_Saldo->setReadOnly(true);
        if (recusas > 0)
            vx::information(Recusa_Gravacao_);
        return true;
    }
    dbgCT_Ano_Mes_Saldo->setReadOnly(true);
    return true;
}

void TfrmCT_Saldo_Contabil::dbgCT_Ano_Mes_SaldoTitleClick(vx::Field *Column)
{
    if (Column)
        vx::DBGrid::sortByField(Column);
}

// Closing saves as the button does; a change the period test refuses is discarded after its
// message.
void TfrmCT_Saldo_Contabil::done(int result)
{
    // The flag makes the save run once, even if done() is entered again while closing.
    if (!Fechando_) {
        Fechando_ = true;
        vx::guarded([this] {
            if (!Gravar_Saldos()) {
                // cancel() drops the row still being edited, and cancelUpdates() then drops
                // changes already posted but not sent.
                cdsCT_Ano_Mes_Saldo.cancel();
                cdsCT_Ano_Mes_Saldo.cancelUpdates();
            }
        });
    }
    // Stands outside the save, so the window closes whatever Gravar_Saldos returned.
    QDialog::done(result);
}
