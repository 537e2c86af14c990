/*
 * Changes the weight allowance of the third party that is current in the owning register and lists
 * the earlier values below. There is no copy of the row: the controls work on the register's own
 * cdsPG_Terceiro, so its pending changes are shared with that window. Alterar unlocks the controls
 * and autoEdit together, and Confirmar or Cancelar locks both again. An event filter on the
 * application turns keys into the same three actions.
 */
#include "client/registers/UfrmPG_Terceiro_Modif_Acresc_Qtde.h"

#include "client/registers/Barra_Alteracao.h"
#include "client/registers/UfrmPG_Terceiro.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShowEvent>
#include <QToolButton>

// An owner of another type leaves Cadastro_ null. Terceiros() then returns null and ID_Terceiro()
// returns 0, so Alterar does nothing.
TfrmPG_Terceiro_Modif_Acresc_Qtde::TfrmPG_Terceiro_Modif_Acresc_Qtde(QWidget *owner)
    : QDialog(owner), Cadastro_(dynamic_cast<TfrmPG_Terceiro *>(owner))
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Modif_Acresc_Qtde"));
    setWindowTitle(QStringLiteral("Informações Gerenciais"));
    ds_PG_Terceiro_Modif_Acresc_Peso.setDataSet(Terceiros());
    // With autoEdit off, typing cannot put the register's row into edit state before Alterar
    // switches it on.
    ds_PG_Terceiro_Modif_Acresc_Peso.setAutoEdit(false);

    cdsFiltro_Terceiro_Acresc_Qtde.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspFiltro_Terceiro_Acresc_Qtde"));
    using vx::FieldType;
    // The names have to match the columns selected in Carregar_Historico. The user's number is
    // hidden because Descricao_Entidade shows the same user as text.
    vx::declareFields(cdsFiltro_Terceiro_Acresc_Qtde, {{"Perc_Acresc_Quantidade", "Percentual", FieldType::BCD},
                                                        {"Data_Modif_Acresc_Qtde", "Data de Modificação", FieldType::DateTime},
                                                        {"ID_Resp_Modif_Acresc_Qtde", "", FieldType::Integer, 0, vx::Hidden},
                                                        {"Descricao_Entidade", "Responsável", FieldType::String, 60}});
    vx::Field *percentual = cdsFiltro_Terceiro_Acresc_Qtde.fieldByName(QStringLiteral("Perc_Acresc_Quantidade"));
    percentual->setPrecision(6, 2);
    percentual->setDisplayFormat(QStringLiteral("##0.00"));
    dsFiltro_Terceiro_Acresc_Qtde.setDataSet(&cdsFiltro_Terceiro_Acresc_Qtde);
    dsFiltro_Terceiro_Acresc_Qtde.setAutoEdit(false);

    vx::FormBuilder form(this);
    const Barra_Alteracao barra = Criar_Barra_Alteracao(
        form, [this] { btnAlterarClick(); }, [this] { btnConfirmarClick(); }, [this] { btnCancelarClick(); }, [this] { btnSairClick(); });
    // The four pointers are kept because Habilitar_Edicao puts a Barra_Alteracao together from
    // them each time it switches the buttons.
    btnAlterar = barra.btnAlterar;
    btnConfirmar = barra.btnConfirmar;
    btnCancelar = barra.btnCancelar;
    btnSair = barra.btnSair;

    auto grupo = form.group(QStringLiteral("grpModif_Acresc_Peso"), QStringLiteral("Modificação de Acréscimo de Peso"));
    auto linha = grupo.row();
    dbcalcPerc_Acresc_Quantidade = linha.field(QStringLiteral("Acréscimo"), QStringLiteral("dbcalcPerc_Acresc_Quantidade"),
                                               new vx::DBCalcEdit(&ds_PG_Terceiro_Modif_Acresc_Peso, QStringLiteral("Perc_Acresc_Quantidade")));
    dbcalcPerc_Acresc_Quantidade->setDisplayFormat(QStringLiteral("##0.00"));
    linha.label(QStringLiteral("lblPercentual"), QStringLiteral("%"));
    dbedtData_Modif_Acresc_Qtde =
        grupo.field(QStringLiteral("Data da Modificação"), QStringLiteral("dbedtData_Modif_Acresc_Qtde"),
                    new vx::DBEdit(&ds_PG_Terceiro_Modif_Acresc_Peso, QStringLiteral("Data_Modif_Acresc_Qtde")));
    dbedtData_Modif_Acresc_Qtde->setEditMask(QStringLiteral("99/99/9999 99:99:99;1;_"));
    edtResp_Modif_Acresc_Qtde = grupo.field<QLineEdit>(QStringLiteral("Responsável Alteração"), QStringLiteral("edtResp_Modif_Acresc_Qtde"));
    edtResp_Modif_Acresc_Qtde->setReadOnly(true);
    edtResp_Modif_Acresc_Qtde->setFocusPolicy(Qt::NoFocus);

    dbgFiltro_Terceiro_Acresc_Qtde = form.add(QStringLiteral("dbgFiltro_Terceiro_Acresc_Qtde"), new vx::DBGrid(&dsFiltro_Terceiro_Acresc_Qtde),
                                              QStringLiteral("Histórico"));
    dbgFiltro_Terceiro_Acresc_Qtde->setColumns({{QStringLiteral("Perc_Acresc_Quantidade")},
                                                {QStringLiteral("Data_Modif_Acresc_Qtde")},
                                                {QStringLiteral("Descricao_Entidade")}});
    dbgFiltro_Terceiro_Acresc_Qtde->setReadOnly(true);
    dbgFiltro_Terceiro_Acresc_Qtde->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };

    // Leaving the allowance checks its range.
    vx::onFocusOut(dbcalcPerc_Acresc_Quantidade, [this] {
        // The result is not needed here: Percentual_Valido shows the message and takes the focus
        // back itself. Outside an edit there is no typed value to check.
        if (Editando())
            Percentual_Valido();
    });
    // The window starts locked; this needs the edits and buttons created above.
    Habilitar_Edicao(false);
    // Key preview: the window's keys pass here before its controls see them.
    qApp->installEventFilter(this);
}

TfrmPG_Terceiro_Modif_Acresc_Qtde::~TfrmPG_Terceiro_Modif_Acresc_Qtde()
{
    // The filter was installed on the application, which outlives this window, so it is taken off
    // here.
    qApp->removeEventFilter(this);
}

// Null when the owner is not the third party register, so callers have to test it before use.
vx::ClientDataSet *TfrmPG_Terceiro_Modif_Acresc_Qtde::Terceiros() const
{
    return Cadastro_ ? &Cadastro_->cdsPG_Terceiro : nullptr;
}

// 0 stands for no usable third party: no register, a closed or empty dataset, or a null key.
// btnAlterarClick relies on it to refuse an edit.
int TfrmPG_Terceiro_Modif_Acresc_Qtde::ID_Terceiro() const
{
    const vx::ClientDataSet *ds = Terceiros();
    if (!ds || !ds->active() || ds->isEmpty())
        return 0;
    const vx::Field *id = ds->fieldByName(QStringLiteral("ID_Terceiro"));
    return id->isNull() ? 0 : int(id->asInteger());
}

void TfrmPG_Terceiro_Modif_Acresc_Qtde::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first showing loads the data; restoring the window or showing it again does not.
    if (event->spontaneous() || Aberto_)
        return;
    Aberto_ = true;
    Mostrar_Responsavel();
    Carregar_Historico();
}

void TfrmPG_Terceiro_Modif_Acresc_Qtde::Carregar_Historico()
{
    const QString terceiro = vx::sqlNumber(ID_Terceiro());
    // Distinct lists copies with the same three values and user once. Not Exists leaves out the
    // values the row holds now, which stand above the grid: if the row has 5.00 and the copies
    // hold 3.00 and 5.00 with the same user and date as the row, only 3.00 appears. The Is Null
    // pairs are needed because NULL = NULL is not true in SQL. The Left Join keeps a copy whose
    // user is not in CA_Entidade, with no name.
    Reabrir_Tabela(cdsFiltro_Terceiro_Acresc_Qtde,
                   QStringLiteral("Select Distinct S.Perc_Acresc_Quantidade, S.Data_Modif_Acresc_Qtde, S.ID_Resp_Modif_Acresc_Qtde,"
                                  " E.Descricao_Entidade"
                                  "  From snapshot_pg_terceiro S"
                                  "  Left Join CA_Entidade E On E.ID_Entidade = S.ID_Resp_Modif_Acresc_Qtde"
                                  "  Where S.id_terceiro = %1"
                                  "    and S.ID_Resp_Modif_Acresc_Qtde Is Not Null"
                                  "    and Not Exists (Select T.ID_Terceiro  From PG_Terceiro T"
                                  "                     Where T.ID_Terceiro = S.id_terceiro"
                                  "                       and T.ID_Resp_Modif_Acresc_Qtde = S.ID_Resp_Modif_Acresc_Qtde"
                                  "                       and (T.Perc_Acresc_Quantidade = S.Perc_Acresc_Quantidade"
                                  "                            or (T.Perc_Acresc_Quantidade Is Null and S.Perc_Acresc_Quantidade Is Null))"
                                  "                       and (T.Data_Modif_Acresc_Qtde = S.Data_Modif_Acresc_Qtde"
                                  "                            or (T.Data_Modif_Acresc_Qtde Is Null and S.Data_Modif_Acresc_Qtde Is Null)))"
                                  "  Order By S.Data_Modif_Acresc_Qtde")
                       .arg(terceiro));
}

// This edit is not bound to the dataset, so it has to be filled again whenever the row is saved or
// restored. No row, or a row without a user, gives an empty text.
void TfrmPG_Terceiro_Modif_Acresc_Qtde::Mostrar_Responsavel()
{
    const vx::ClientDataSet *ds = Terceiros();
    const vx::Field *resp = !ds || !ds->active() || ds->isEmpty() ? nullptr : ds->fieldByName(QStringLiteral("ID_Resp_Modif_Acresc_Qtde"));
    edtResp_Modif_Acresc_Qtde->setText(!resp || resp->isNull() ? QString() : Retornar_Descricao_Entidade(int(resp->asInteger())));
}

// Switches only the controls and the buttons; callers set autoEdit themselves, and the two have to
// change together.
void TfrmPG_Terceiro_Modif_Acresc_Qtde::Habilitar_Edicao(bool Habilitar)
{
    dbcalcPerc_Acresc_Quantidade->setEnabled(Habilitar);
    dbedtData_Modif_Acresc_Qtde->setEnabled(Habilitar);
    Barra_Alteracao{btnAlterar, btnConfirmar, btnCancelar, btnSair}.Editando(Habilitar);
}

// Reads the field, not the text in the control, so a typed value counts only once it has reached
// the dataset. Without a row there is nothing to refuse and the result is true.
bool TfrmPG_Terceiro_Modif_Acresc_Qtde::Percentual_Valido()
{
    const vx::ClientDataSet *ds = Terceiros();
    if (!ds || !ds->active() || ds->isEmpty())
        return true;
    const vx::Field *f = ds->fieldByName(QStringLiteral("Perc_Acresc_Quantidade"));
    // Both limits are included: 0 and 100 pass, 100.01 and -0.01 do not. An empty percentage is
    // accepted.
    if (f->isNull() || (f->asDecimal() >= vx::Decimal(0) && f->asDecimal() <= vx::Decimal(100)))
        return true;
    vx::information(QStringLiteral("Valor Inválido!"));
    dbcalcPerc_Acresc_Quantidade->setFocus();
    return false;
}

void TfrmPG_Terceiro_Modif_Acresc_Qtde::btnAlterarClick()
{
    // A second Alterar during an edit is ignored, and so is one without a third party to change.
    if (Editando() || ID_Terceiro() == 0)
        return;
    ds_PG_Terceiro_Modif_Acresc_Peso.setAutoEdit(true);
    Habilitar_Edicao(true);
    dbcalcPerc_Acresc_Quantidade->setFocus();
}

void TfrmPG_Terceiro_Modif_Acresc_Qtde::btnConfirmarClick()
{
    if (!Editando())
        return;
    // A confirm by key can come while the edit still has the focus and its text is not yet in the
    // dataset. It is committed first, or the check and the save below would use the old value;
    // when the commit fails the edit stays open.
    if (auto *bound = dynamic_cast<vx::FieldBound *>(focusWidget()); bound && !bound->commit())
        return;
    // An allowance out of range is not saved, whichever way the confirm came.
    if (!Percentual_Valido())
        return;
    vx::ClientDataSet &ds = *Terceiros();
    // The 0 tolerates no error, and a result above 0 means the server refused the update.
    if (ds.applyUpdates(0) > 0) {
        // The refused change is not kept: the register would save it with its next change.
        vx::information(QStringLiteral("Impossível efetuar alterações"));
        // Drops every pending change in the register's dataset, not only the percentage.
        ds.cancelUpdates();
        ds_PG_Terceiro_Modif_Acresc_Peso.setAutoEdit(false);
        Habilitar_Edicao(false);
        Mostrar_Responsavel();
        Carregar_Historico();
        return;
    }
    // The row is read back before Mostrar_Responsavel takes the user from it.
    ds.refreshRecord();
    ds_PG_Terceiro_Modif_Acresc_Peso.setAutoEdit(false);
    Habilitar_Edicao(false);
    Atualizar_Responsavel_Ultima_Alteracao_Terceiro(ID_Terceiro(), frmMain->Entidade_Atual);
    Mostrar_Responsavel();
    // The saved values are now the current ones, so the select stops leaving out a copy that holds
    // the previous values.
    Carregar_Historico();
}

void TfrmPG_Terceiro_Modif_Acresc_Qtde::btnCancelarClick()
{
    if (!Editando())
        return;
    // Works on the register's dataset, so all its pending changes are undone. The history is not
    // loaded again, since nothing was written.
    Terceiros()->cancelUpdates();
    ds_PG_Terceiro_Modif_Acresc_Peso.setAutoEdit(false);
    Habilitar_Edicao(false);
    Mostrar_Responsavel();
}

void TfrmPG_Terceiro_Modif_Acresc_Qtde::btnSairClick()
{
    // The window does not close through this button during an edit; the change has to be confirmed
    // or cancelled first.
    if (Editando())
        return;
    ds_PG_Terceiro_Modif_Acresc_Peso.setAutoEdit(false);
    reject();
}

bool TfrmPG_Terceiro_Modif_Acresc_Qtde::eventFilter(QObject *watched, QEvent *event)
{
    // The filter receives the events of the whole application. Only widgets inside this window go
    // on, so keys typed in a message box or in the register are untouched. The type test has to
    // come first, because the cast is valid only for widgets.
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // Gives the action that belongs to the key in the present editing state, or an empty function
    // for a key with no meaning here, which then goes on as usual.
    const std::function<void()> acao = Acao_Tecla_Alteracao(
        *static_cast<QKeyEvent *>(event), Editando(), [this] { btnAlterarClick(); }, [this] { btnConfirmarClick(); },
        [this] { btnCancelarClick(); });
    if (!acao)
        return QDialog::eventFilter(watched, event);
    vx::guarded(acao);
    // True ends the key here, so the focused control does not also react to it.
    return true;
}

void registerWindows_UfrmPG_Terceiro_Modif_Acresc_Qtde()
{
    vx::registerWindow<TfrmPG_Terceiro_Modif_Acresc_Qtde>(QStringLiteral("TfrmPG_Terceiro_Modif_Acresc_Qtde"));
}
