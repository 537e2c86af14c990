/*
 * Keeps the inspections of stock lots, starting from the current company's rows in status 1. A row
 * is inserted with a lot picked from the stock window, later edited through its status, and
 * stamped with user and time when inserted, altered and concluded. The type, the status and the
 * lot button stay locked outside an insertion or edit, and each handler unlocks what its operation
 * allows. Lot and user names are not bound to the dataset, so Mostrar_Registro fills them whenever
 * the row shown may have changed.
 */
#include "client/quality/UfrmCQ_Inspecao.h"

#include "client/quality/UfrmProcura_Inspecao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

// The order counts: the lookup lists are opened before the controls that use them, the dataset
// events are set before Abrir_Cadastro so that the first opening already fills the unbound boxes,
// and Travar_Controles needs the controls to exist.
TfrmCQ_Inspecao::TfrmCQ_Inspecao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCQ_Inspecao"));
    setWindowTitle(QStringLiteral("Cadastro de Inspeções"));
    Abrir_Tabela(cdsCQ_Tipo_Inspecao, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Tipo_Inspecao"),
                 QStringLiteral("Select * From CQ_Tipo_Inspecao Order By Descricao_Tipo_Inspecao"));
    Abrir_Tabela(cdsCQ_Status_Inspecao, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Status_Inspecao"),
                 QStringLiteral("Select * From CQ_Status_Inspecao Order By ID_Status_Inspecao"));

    // The dataset's order (grid, filter, required check); the controls are placed below.
    auto form = Formulario(cdsCQ_Inspecao);
    vx::Field *codigo = form.field({"ID_Inspecao", "Inspeção", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    // Series and number get no editor of their own: edtLote shows the two joined and btnLoteClick
    // writes them. Being required, they oblige the user to pick a lot.
    form.field({"Serie_Lote", "Lote", vx::FieldType::FixedString, 1, vx::Required});
    form.field({"ID_Lote", "Lote", vx::FieldType::Integer, 0, vx::Required});
    vx::Field *observacao = form.field({"Observacao_Inspecao", "Observação", vx::FieldType::String, 200, vx::Required});
    vx::Field *status = form.field({"ID_Status_Inspecao", "Status Inspeção", vx::FieldType::Integer, 0, vx::Required});
    vx::Field *tipo = form.field({"ID_Tipo_Inspecao", "Tipo de Inspeção", vx::FieldType::Integer, 0, vx::Required});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", vx::FieldType::Integer, 0, vx::Hidden});
    vx::Field *inclusao = form.field({"Data_Inclusao", "Data Inclusão", vx::FieldType::DateTime});
    form.field({"ID_Resp_Alteracao", "Resp. Alteração", vx::FieldType::Integer, 0, vx::Hidden});
    vx::Field *alteracao = form.field({"Data_Alteracao", "Data Alteração", vx::FieldType::DateTime});
    form.field({"ID_Resp_Conclusao", "Resp. Conclusão", vx::FieldType::Integer, 0, vx::Hidden});
    vx::Field *conclusao = form.field({"Data_Conclusao", "Data Conclusão", vx::FieldType::DateTime});

    form.edit(codigo)->setMaximumWidth(90);
    dblkpID_Tipo_Inspecao = form.lookup(tipo, cdsCQ_Tipo_Inspecao, QStringLiteral("ID_Tipo_Inspecao"), QStringLiteral("Descricao_Tipo_Inspecao"));
    dblkpID_Status_Inspecao =
        form.lookup(status, cdsCQ_Status_Inspecao, QStringLiteral("ID_Status_Inspecao"), QStringLiteral("Descricao_Status_Inspecao"));
    auto lote = form.layout().row();
    edtLote = lote.field(QStringLiteral("Lote"), QStringLiteral("edtLote"), new QLineEdit);
    edtLote->setReadOnly(true);
    edtLote->setMaximumWidth(90);
    btnLote = lote.button(QStringLiteral("btnLote"), QStringLiteral("..."), [this] { btnLoteClick(); });
    btnLote->setAccessibleName(QStringLiteral("Procurar Lote"));
    btnLote->setMaximumWidth(30);
    edtDescricao_Lote = lote.add(QStringLiteral("edtDescricao_Lote"), new QLineEdit, QStringLiteral("Descrição do Lote"));
    edtDescricao_Lote->setReadOnly(true);
    form.edit(observacao);
    // Builds one group with the name of a user and the time of an event, both read-only, and
    // returns the name box for Mostrar_Registro to fill. The first argument ends the object names:
    // Inclusao gives gbInclusao and edtResp_Inclusao.
    const auto carimbo = [&](const QString &nome, const QString &titulo, vx::Field *data) {
        vx::FieldForm caixa = form.group(QStringLiteral("gb") + nome, titulo).row();
        auto *responsavel = caixa.layout().field(QStringLiteral("Responsável"), QStringLiteral("edtResp_") + nome, new QLineEdit);
        responsavel->setReadOnly(true);
        responsavel->setAccessibleName(QStringLiteral("Responsável ") + titulo);
        auto *quando = caixa.edit(data);
        quando->setReadOnly(true); // stamped by the window
        quando->setMaximumWidth(150);
        return responsavel;
    };
    edtResp_Inclusao = carimbo(QStringLiteral("Inclusao"), QStringLiteral("Inclusão"), inclusao);
    edtResp_Alteracao = carimbo(QStringLiteral("Alteracao"), QStringLiteral("Alteração"), alteracao);
    edtResp_Conclusao = carimbo(QStringLiteral("Conclusao"), QStringLiteral("Conclusão"), conclusao);
    form.stretch();

    // The company and the insertion stamp are set as the row is created, since the hidden fields
    // cannot be typed and the date box is read-only.
    cdsCQ_Inspecao.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
        ds.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(vx::now());
    };
    // Moving to another row and reopening the table both change what is shown, so both refresh the
    // unbound boxes.
    cdsCQ_Inspecao.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    cdsCQ_Inspecao.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    Travar_Controles();
    Abrir_Cadastro(QStringLiteral("SCQ"), QStringLiteral("dspCQ_Inspecao"), Sentenca_Pendentes());
}

// This is the select at opening and also the one btnFiltrarClick falls back to when the search
// gives none.
QString TfrmCQ_Inspecao::Sentenca_Pendentes()
{
    return QStringLiteral("Select * From CQ_Inspecao Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
           + QStringLiteral(" and ID_Status_Inspecao = 1");
}

// Gives 0 for a closed or empty dataset and for a null status, so callers can compare the result
// without testing for a row first.
int TfrmCQ_Inspecao::Status_Atual() const
{
    if (!cdsCQ_Inspecao.active() || cdsCQ_Inspecao.isEmpty())
        return 0;
    const vx::Field *status = cdsCQ_Inspecao.fieldByName(QStringLiteral("ID_Status_Inspecao"));
    return status->isNull() ? 0 : int(status->asInteger());
}

// The resting state. The constructor, a successful save and a cancel come back to it.
void TfrmCQ_Inspecao::Travar_Controles()
{
    dblkpID_Tipo_Inspecao->setEnabled(false);
    dblkpID_Status_Inspecao->setEnabled(false);
    btnLote->setEnabled(false);
}

// Fills the boxes that are not bound to fields: the lot, its description and the names of the
// three users. It may be called with the dataset closed or empty, because no field is touched
// unless there is a row; the boxes are then emptied.
void TfrmCQ_Inspecao::Mostrar_Registro()
{
    const bool linha = cdsCQ_Inspecao.active() && !cdsCQ_Inspecao.isEmpty();
    const auto campo = [&](const char *nome) { return cdsCQ_Inspecao.fieldByName(QString::fromLatin1(nome)); };
    const QString serie = linha ? campo("Serie_Lote")->asString().trimmed() : QString();
    const qint64 numero = linha && !campo("ID_Lote")->isNull() ? campo("ID_Lote")->asInteger() : 0;
    // The number is padded to six digits after the series: series A and number 123 show as
    // A000123. Without a series the box stays empty, whatever the number.
    edtLote->setText(serie.isEmpty() ? QString() : serie + Preencher_Zeros_Esquerda(QString::number(numero), 6));
    QString descricao;
    if (!serie.isEmpty()) {
        const QString sentenca = QStringLiteral("Select Descricao_Lote From CE_Lote Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                                 + QStringLiteral(" and Serie_Lote = ") + vx::sqlText(serie) + QStringLiteral(" and ID_Lote = ")
                                 + vx::sqlNumber(numero);
        // A connection shows that the dataset was bound by an earlier call, so a new select is
        // enough; the first time it also needs its module and provider.
        if (cdsProcura_CE_Lote.connection())
            Reabrir_Tabela(cdsProcura_CE_Lote, sentenca);
        else
            Abrir_Tabela(cdsProcura_CE_Lote, QStringLiteral("SCE"), QStringLiteral("dspProcura_CE_Lote"), sentenca);
        if (!cdsProcura_CE_Lote.isEmpty())
            descricao = cdsProcura_CE_Lote.fieldByName(QStringLiteral("Descricao_Lote"))->asString().trimmed();
    }
    edtDescricao_Lote->setText(descricao);
    // A null, zero or negative user gives an empty name without a query. Otherwise each name costs
    // one select, repeated on each row shown.
    const auto nome = [&](const char *responsavel) {
        const vx::Field *id = linha ? campo(responsavel) : nullptr;
        if (!id || id->isNull() || id->asInteger() <= 0)
            return QString();
        return Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ")
                                           + vx::sqlNumber(id->asInteger()))
            .trimmed();
    };
    edtResp_Inclusao->setText(nome("ID_Resp_Inclusao"));
    edtResp_Alteracao->setText(nome("ID_Resp_Alteracao"));
    edtResp_Conclusao->setText(nome("ID_Resp_Conclusao"));
}

// The base starts the insertion and may not succeed, so nothing is unlocked until Editando
// confirms it. Here the lot and the type can be chosen too, unlike in an edit.
void TfrmCQ_Inspecao::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    if (!Editando())
        return;
    dblkpID_Tipo_Inspecao->setEnabled(true);
    dblkpID_Status_Inspecao->setEnabled(true);
    btnLote->setEnabled(true);
    edtLote->clear();
    edtDescricao_Lote->clear();
}

// A concluded inspection is refused before the base opens the edit. The check uses the status of
// the current row, so it has to come before any change by the user.
void TfrmCQ_Inspecao::btnAlterarClick()
{
    if (Status_Atual() == vx::domain::Status_Inspecao::Inspecao_Concluida) {
        vx::information(QStringLiteral("Status da Inspeção não permite a alteração do registro"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    // The lot and the type of a saved inspection stay as they are.
    dblkpID_Status_Inspecao->setEnabled(true);
    dblkpID_Status_Inspecao->setFocus();
    // The alteration stamp is written after the base has put the row in edit state. It records
    // when the edit began, not when it was confirmed.
    cdsCQ_Inspecao.fieldByName(QStringLiteral("ID_Resp_Alteracao"))->setAsInteger(frmMain->Entidade_Atual);
    cdsCQ_Inspecao.fieldByName(QStringLiteral("Data_Alteracao"))->setAsDateTime(vx::now());
}

// A concluded inspection cannot be deleted; other rows go on to the base, which does the deletion.
void TfrmCQ_Inspecao::btnExcluirClick()
{
    if (Status_Atual() == vx::domain::Status_Inspecao::Inspecao_Concluida) {
        vx::information(QStringLiteral("Status da Inspeção não permite a exclusão do registro"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
}

// The control in focus is written to its field first, so that the status compared below is the one
// the user has just chosen. If that fails, nothing is saved. The stamp must be set before the base
// handler, which does the saving.
void TfrmCQ_Inspecao::btnconfirmarClick()
{
    if (!Gravar_Controle_Atual())
        return;
    // Concluding a pending inspection stamps who and when.
    const vx::Value anterior = cdsCQ_Inspecao.fieldByName(QStringLiteral("ID_Status_Inspecao"))->oldValue();
    if (Editando() && !anterior.isNull() && anterior.toInt() == vx::domain::Status_Inspecao::Aguardando_Inspecao && Status_Atual() == vx::domain::Status_Inspecao::Inspecao_Concluida) {
        cdsCQ_Inspecao.fieldByName(QStringLiteral("ID_Resp_Conclusao"))->setAsInteger(frmMain->Entidade_Atual);
        cdsCQ_Inspecao.fieldByName(QStringLiteral("Data_Conclusao"))->setAsDateTime(vx::now());
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the controls stay unlocked, so the user can correct the row and confirm
    // again.
    if (Atualizacao_OK)
        Travar_Controles();
    Mostrar_Registro();
}

// The boxes are refreshed after the base has cancelled, because a lot picked in the meantime would
// otherwise stay on screen.
void TfrmCQ_Inspecao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Travar_Controles();
    Mostrar_Registro();
}

// The search window returns a complete select. An empty one brings back the initial list. Both the
// default and the current select are replaced, so the two agree after a filter.
void TfrmCQ_Inspecao::btnFiltrarClick()
{
    TfrmProcura_Inspecao procura(this);
    vx::showModal(procura);
    Sentenca_SQL_Padrao = procura.Sentenca_SQL.isEmpty() ? Sentenca_Pendentes() : procura.Sentenca_SQL;
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsCQ_Inspecao, Sentenca_SQL_Atual);
    Mostrar_Registro();
}

// Picks the lot in the stock balance window and writes it to the row being edited. Outside an
// insertion or edit it does nothing, since the fields could not be set.
void TfrmCQ_Inspecao::btnLoteClick()
{
    if (!Editando())
        return;
    int empresa = 0;
    QString serie;
    qint64 numero = 0;
    vx::Decimal saldo;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmSaldos_em_Estoque"), this,
        [](QWidget &w) {
            w.setProperty("Retorno_de_Lote", true);
            w.setProperty("Inspecao_de_Lote", true);
        },
        [&](QWidget &w) {
            empresa = w.property("ID_Empresa").toInt();
            serie = w.property("Serie_Lote").toString().trimmed();
            numero = w.property("ID_Lote").toLongLong();
            // A balance that cannot be read as a number counts as zero and is refused by the
            // balance check below.
            saldo = vx::Decimal::tryParse(w.property("Saldo_Lote").toString().trimmed()).value_or(vx::Decimal());
        });
    // A lot for which this check answers true is not written, and the row keeps the lot it had.
    if (Verificar_Lote_Aguardando_Inspecao(serie, int(numero)))
        return;
    if (empresa == 0)
        return;
    // Zero and negative balances are both refused: 0.001 passes, 0 does not.
    if (saldo <= vx::Decimal()) {
        vx::information(QStringLiteral("Lote deve possuir Saldo Disponível para ser inspecionado!!!"));
        return;
    }
    // Series and number are written together, as they identify the lot only as a pair. Setting
    // fields does not move the row, so Mostrar_Registro is called here to show the new lot and its
    // description.
    cdsCQ_Inspecao.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    cdsCQ_Inspecao.fieldByName(QStringLiteral("Serie_Lote"))->setAsString(serie);
    cdsCQ_Inspecao.fieldByName(QStringLiteral("ID_Lote"))->setAsInteger(numero);
    Mostrar_Registro();
}

// The registry opens the window by this text, so renaming it means changing the openers too.
void registerWindows_UfrmCQ_Inspecao()
{
    vx::registerWindow<TfrmCQ_Inspecao>(QStringLiteral("TfrmCQ_Inspecao"));
}
