/*
 * Keeps requests to move stock in or out, for a lot or for a subproduct, and takes them through
 * their states. A request is created as Nova, finalized by its creator to wait for approval, then
 * approved or rejected by the person named in it. Edits are saved through the base window, while
 * status changes go to the server as XML commands, after which the list is read again.
 * cdsCE_Solicitacao_Movto_EstoqueAfterScroll brings the buttons and the unbound texts in line with
 * the current row, so handlers that change the row or the list call it last. Lot and subproduct
 * exclude each other, and Exigir_Lote switches which of them is required.
 */
#include "client/stock/UfrmCE_Solicitacao_Movto_Estoque.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Saldos_em_Estoque.h"
#include "client/stock/UfrmCE_Procura_Produto.h"
#include "client/stock/UfrmProcura_CE_Solicitacao_Movto_Estoque.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Named, so that these do not meet the helpers of other windows in a unity build.
namespace solic_movto {

// These two movement types are the ones offered in the lookup: 36 brings stock in and 37 writes it
// off. The type decides the balance checks and the counterpart account.
constexpr int Tipo_Entrada = 36;
constexpr int Tipo_Baixa = 37;
constexpr int Grupo_SubProdutos = 6;
// Within group 6, products of this subgroup need no counterpart account; see
// Verificar_Dispensa_Conta_Contra_Partida.
constexpr int SubGrupo_SubProdutos_Sem_Conta = 9;
constexpr int Grupo_Entidade_Aprovadores = 3;

// Returns its argument, so that a field can be created, made read-only and stored in a single
// expression.
QLineEdit *somenteLeitura(QLineEdit *edit)
{
    edit->setReadOnly(true);
    return edit;
}

// Esc cancels and Enter confirms in the justification, each only when its button is enabled.
class TeclasJustificativa : public QObject {
public:
    // The window is passed as QObject parent, so it deletes the filter and janela_ stays valid as
    // long as the filter is in use.
    TeclasJustificativa(TfrmCE_Solicitacao_Movto_Estoque *janela) : QObject(janela), janela_(janela) {}

protected:
    // A filter sees the key before the memo does. Returning true consumes it, so an Enter that
    // confirms does not also add a line break to the text.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        // When the button is disabled the key falls through to the memo as usual.
        if (tecla == Qt::Key_Escape && janela_->btnCancelar->isEnabled()) {
            vx::guarded([this] { janela_->btnCancelarClick(); });
            return true;
        }
        // Key_Return is the main key and Key_Enter the one on the numeric keypad; both must be
        // tested.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && janela_->btnconfirmar->isEnabled()) {
            vx::guarded([this] { janela_->btnconfirmarClick(); });
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TfrmCE_Solicitacao_Movto_Estoque *janela_;
};

} // namespace solic_movto

// The order matters: fields are defined first, then the controls bound to them, then the dataset's
// handlers, and only then is the table opened. The handlers use the controls, so they must not be
// connected before these exist.
TfrmCE_Solicitacao_Movto_Estoque::TfrmCE_Solicitacao_Movto_Estoque(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using namespace solic_movto;
    setObjectName(QStringLiteral("frmCE_Solicitacao_Movto_Estoque"));
    setWindowTitle(QStringLiteral("Solicitação de Movimento de Lote em Estoque"));
    Atalhos_Somente_Habilitados = true;

    using vx::FieldType;
    auto form = Formulario(cdsCE_Solicitacao_Movto_Estoque);
    vx::Field *numero = form.field({"ID_Solicitacao_Movto_Estoque", "Nº Solicitação", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    // The lot columns start as required and ID_Produto_SubProduto as optional, which is the lot
    // case. Exigir_Lote reverses this when a subproduct is chosen.
    form.field({"Serie_Lote", "Série do Lote", FieldType::FixedString, 1, vx::Required});
    form.field({"ID_Lote", "Lote", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Almoxarifado", "Almoxarifado", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Terceiro", "Terceiro", FieldType::Integer, 0, vx::Required});
    vx::Field *tipo = form.field({"ID_Tipo_Movimento", "Tipo de Movimento", FieldType::Integer, 0, vx::Required});
    vx::Field *justificativa =
        form.field({"Justificativa_do_Movimento", "Justificativa do Movimento", FieldType::String, 300, vx::Required});
    vx::Field *inclusao = form.field({"Data_Inclusao", "Data de Inclusão", FieldType::DateTime, 0, vx::Required});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *aprovacao = form.field({"Data_Aprovacao", "Data Aprovação / Reprovação", FieldType::DateTime, 0, vx::Optional});
    form.field({"ID_Resp_Aprovacao", "Resp. Aprovação", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Status_Solic_Movto_Estoque", "Status", FieldType::Integer, 0, vx::Hidden});
    vx::Field *quantidade = form.field({"Quantidade_do_Movimento", "Quantidade", FieldType::BCD, 3, vx::Required});
    quantidade->setDisplayFormat(QStringLiteral("0.000"));
    vx::Field *custo = form.field({"Custo_Unitario_do_Lote", "Custo Unitário", FieldType::BCD, 2, vx::Required});
    custo->setDisplayFormat(QStringLiteral("0.000"));
    form.field({"ID_Produto_SubProduto", "SubProduto", FieldType::Integer, 0, vx::Optional});
    form.field({"ID_Centro_Custo", "Centro de Custo", FieldType::Integer, 0, vx::Optional});
    vx::Field *conta = form.field({"ID_CContabil_Contra_Partida", "Conta Contábil", FieldType::String, 30, vx::Optional});

    auto topo = form.row();
    // Number and inclusion date are not typed: the number is an auto-increment and the date is set
    // when the row is inserted.
    topo.edit(numero)->setEnabled(false);
    topo.edit(inclusao)->setEnabled(false);
    // Not bound to a field: the row holds only IDs, and Carregar_Descricoes_Solicitacao writes the
    // names into this and similar controls.
    edtStatus = somenteLeitura(topo.layout().field<QLineEdit>(QStringLiteral("Status"), QStringLiteral("edtStatus")));
    edtResp_Inclusao =
        somenteLeitura(topo.layout().field<QLineEdit>(QStringLiteral("Resp. Inclusão"), QStringLiteral("edtResp_Inclusao")));
    btnFinalizar = topo.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });

    dbMemo_Justificativa = form.memo(justificativa, QStringLiteral("dbMemo_Justificativa"));
    dbMemo_Justificativa->installEventFilter(new TeclasJustificativa(this));
    auto valores = form.row();
    // Its choices come from cdsCE_Tipo_Movimento, which FormShow opens.
    dblkpTipo_Movimento = valores.lookup(tipo, cdsCE_Tipo_Movimento, QStringLiteral("ID_Tipo_Movimento"),
                                         QStringLiteral("Descricao_Resu_Tipo_Movto"), QStringLiteral("dblkpTipo_Movimento"));
    edtQuantidade = valores.calc(quantidade, QStringLiteral("edtQuantidade"));
    edtCusto_do_Lote = valores.calc(custo, QStringLiteral("edtCusto_do_Lote"));

    auto material = form.group(QStringLiteral("pnlMaterial"), QStringLiteral("Material"));
    auto lote = material.row();
    edtLote = somenteLeitura(lote.layout().field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote")));
    btnProcura_Lote = lote.layout().button(QStringLiteral("btnProcura_Lote"), QStringLiteral("..."), [this] { btnProcura_LoteClick(); });
    btnProcura_Lote->setAccessibleName(QStringLiteral("Procurar Lote"));
    lbLote = lote.layout().label(QStringLiteral("lbLote"), QString());
    material.layout().label(QStringLiteral("lbOu"), QStringLiteral("Ou"));
    auto subproduto = material.row();
    edtDescricao_SubProduto =
        somenteLeitura(subproduto.layout().field<QLineEdit>(QStringLiteral("SubProduto"), QStringLiteral("edtDescricao_SubProduto")));
    btnProcura_SubProduto = subproduto.layout().button(QStringLiteral("btnProcura_SubProduto"), QStringLiteral("..."),
                                                       [this] { btnProcura_SubProdutoClick(); });
    btnProcura_SubProduto->setAccessibleName(QStringLiteral("Procurar SubProduto"));

    auto cc = form.row();
    edtDescricao_CC = somenteLeitura(cc.layout().field<QLineEdit>(QStringLiteral("Centro de Custo"), QStringLiteral("edtDescricao_CC")));
    btnProcura_Centro_Custo = cc.layout().button(QStringLiteral("btnProcura_Centro_Custo"), QStringLiteral("..."),
                                                 [this] { btnProcura_Centro_CustoClick(); });
    btnProcura_Centro_Custo->setAccessibleName(QStringLiteral("Procurar Centro de Custo"));

    auto contabil = form.group(QStringLiteral("gbConta_Contabil"), QStringLiteral("Conta Contábil de Contra-Partida do Lançamento no Estoque"));
    auto linhaConta = contabil.row();
    edtConta_Contabil = linhaConta.edit(conta, QStringLiteral("edtConta_Contabil"));
    // The user cannot type an account; it is filled in when the movement type is chosen.
    edtConta_Contabil->setReadOnly(true);
    edtDescricao_Conta_Contabil = somenteLeitura(
        linhaConta.layout().field<QLineEdit>(QStringLiteral("Descrição"), QStringLiteral("edtDescricao_Conta_Contabil")));

    auto aprovacaoGrupo = form.group(QStringLiteral("gbAprovacao"), QStringLiteral("Aprovação / Reprovação"));
    auto linhaAprovacao = aprovacaoGrupo.row();
    linhaAprovacao.edit(aprovacao)->setEnabled(false);
    edtResp_Aprovacao = somenteLeitura(
        linhaAprovacao.layout().field<QLineEdit>(QStringLiteral("Resp. Aprovação"), QStringLiteral("edtResp_Aprovacao")));
    btnProcura_Outro_Responsavel = linhaAprovacao.layout().button(QStringLiteral("btnProcura_Outro_Responsavel"), QStringLiteral("..."),
                                                                  [this] { btnProcura_Outro_ResponsavelClick(); });
    btnProcura_Outro_Responsavel->setAccessibleName(QStringLiteral("Procurar Responsável pela Aprovação"));
    btnAprovar = linhaAprovacao.layout().button(QStringLiteral("btnAprovar"), QStringLiteral("Aprovar"), [this] { btnAprovarClick(); });
    btnReprovar = linhaAprovacao.layout().button(QStringLiteral("btnReprovar"), QStringLiteral("Reprovar"), [this] { btnReprovarClick(); });
    form.stretch();

    // Keeps the rows in number order, which Recarregar_Solicitacoes relies on when it goes to the
    // last row to find the newest request.
    cdsCE_Solicitacao_Movto_Estoque.setIndexFieldNames(QStringLiteral("ID_Solicitacao_Movto_Estoque"));
    cdsCE_Solicitacao_Movto_Estoque.afterScroll = [this](vx::ClientDataSet &) { cdsCE_Solicitacao_Movto_EstoqueAfterScroll(); };
    cdsCE_Solicitacao_Movto_Estoque.afterInsert = [this](vx::ClientDataSet &) { cdsCE_Solicitacao_Movto_EstoqueAfterInsert(); };
    // Follows the field and not the combo box, so the account reacts however the type is changed.
    // The field pointer can be null and is tested first. Mudando_Lote blocks the reaction while a
    // lot or subproduct search clears the type itself.
    Ds_padrao.onDataChange = [this](vx::Field *f) {
        if (f && f->fieldName().compare(QLatin1String("ID_Tipo_Movimento"), Qt::CaseInsensitive) == 0 && !Mudando_Lote)
            dblkpTipo_MovimentoChange();
    };
    // Opens the dataset for company 0 just to have it active; FormShow replaces this select with
    // the real one.
    Abrir_Cadastro(QStringLiteral("SCE"), QStringLiteral("dspCE_Solicitacao_Movto_Estoque"),
                   QStringLiteral("Select *  From CE_Solicitacao_Movto_Estoque  Where ID_Empresa = 0"));
    // Starts in browsing state, with the editing controls disabled.
    Navegar(true);
}

// Shortens the many field accesses here. The names are plain Latin-1 literals, matching the
// definitions in the constructor.
vx::Field *TfrmCE_Solicitacao_Movto_Estoque::Campo(const char *Nome) const
{
    return cdsCE_Solicitacao_Movto_Estoque.fieldByName(QString::fromLatin1(Nome));
}

// The active test comes first, so isEmpty is not asked of a closed dataset. Methods that read
// fields of the row use this as their guard.
bool TfrmCE_Solicitacao_Movto_Estoque::Lista_Vazia() const
{
    return !cdsCE_Solicitacao_Movto_Estoque.active() || cdsCE_Solicitacao_Movto_Estoque.isEmpty();
}

// Null gives 0, which is neither entry nor write-off, so a row without a type passes through
// neither branch by accident.
int TfrmCE_Solicitacao_Movto_Estoque::Tipo_Movimento() const
{
    return Campo("ID_Tipo_Movimento")->isNull() ? 0 : int(Campo("ID_Tipo_Movimento")->asInteger());
}

// Builds the default list: the creator sees his requests while they are new or waiting, and the
// approver sees those waiting for him. A request created by user 7 with approver 9 is therefore
// hidden from 9 until 7 finalizes it. Approved and rejected requests appear only through the
// filter.
void TfrmCE_Solicitacao_Movto_Estoque::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    const QString usuario = vx::sqlNumber(frmMain->Entidade_Atual);
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From CE_Solicitacao_Movto_Estoque"
                                         "  Where ((ID_Resp_Inclusao = %1 and ID_Status_Solic_Movto_Estoque in (%2, %3))"
                                         "     or (ID_Resp_Aprovacao = %1 and ID_Status_Solic_Movto_Estoque = %3))"
                                         "    and ID_Empresa = %4"
                                         "  Order by ID_Solicitacao_Movto_Estoque")
                              .arg(usuario, vx::sqlNumber(vx::domain::Status_Solicitacao_Movto_Estoque::Nova), vx::sqlNumber(vx::domain::Status_Solicitacao_Movto_Estoque::Aguardando_Aprovacao),
                                   vx::sqlNumber(frmMain->Empresa_Atual));
    // Sentenca_SQL_Padrao stays as the default, while Sentenca_SQL_Atual is the select in use and
    // may be replaced by a filter.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    // Opened before the requests, so that the lookup can already show the type of the first row.
    Abrir_Tabela(cdsCE_Tipo_Movimento, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Movimento"),
                 QStringLiteral("Select *  From CE_Tipo_Movimento  Where ID_Tipo_Movimento in (%1, %2)")
                     .arg(vx::sqlNumber(solic_movto::Tipo_Entrada), vx::sqlNumber(solic_movto::Tipo_Baixa)));
    Reabrir_Tabela(cdsCE_Solicitacao_Movto_Estoque, Sentenca_SQL_Atual);
    // Called directly, so that buttons and texts are also set when the list comes back empty.
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

// ---- Handlers ----

void TfrmCE_Solicitacao_Movto_Estoque::cdsCE_Solicitacao_Movto_EstoqueAfterScroll()
{
    // A row being inserted has no stored status, so it is treated like an empty list: nothing to
    // approve, reject or finalize.
    const bool semLinha = Lista_Vazia() || cdsCE_Solicitacao_Movto_Estoque.state() == vx::DataSetState::Insert;
    if (semLinha) {
        btnAprovar->setEnabled(false);
        btnReprovar->setEnabled(false);
        btnFinalizar->setVisible(false);
    } else {
        // Read from the database and not from the row, so a change made meanwhile by another user
        // is reflected in the buttons.
        const int status = Retornar_Status_Solicitacao();
        const qint64 usuario = frmMain->Entidade_Atual;
        // Both conditions are needed: the current user is the approver named in the row, and the
        // request has been finalized.
        const bool aprovador = Campo("ID_Resp_Aprovacao")->asInteger() == usuario && status == vx::domain::Status_Solicitacao_Movto_Estoque::Aguardando_Aprovacao;
        btnAprovar->setEnabled(aprovador);
        btnReprovar->setEnabled(aprovador);
        // Offered only to the creator and only while the request is new; once it waits for
        // approval the button disappears.
        btnFinalizar->setVisible(Campo("ID_Resp_Inclusao")->asInteger() == usuario && status == vx::domain::Status_Solicitacao_Movto_Estoque::Nova);
    }
    Carregar_Descricoes_Solicitacao();
    // These depend on the edit state as well as on the row, and this method also runs while a row
    // is being edited.
    btnProcura_Outro_Responsavel->setEnabled(Editando());
    btnProcura_Centro_Custo->setEnabled(Editando());
    // From here on fields of the row are read, so an empty list clears the two remaining texts and
    // leaves. A row being inserted goes on.
    if (Lista_Vazia()) {
        edtDescricao_CC->clear();
        edtDescricao_Conta_Contabil->clear();
        return;
    }
    const qint64 cc = Campo("ID_Centro_Custo")->asInteger();
    // The description is looked up only for a positive ID, which saves a query on rows without a
    // cost centre.
    edtDescricao_CC->setText(cc > 0 ? Retornar_Descricao_Centro_Custo(int(cc)) : QString());
    const QString conta = Campo("ID_CContabil_Contra_Partida")->asString().trimmed();
    // The account is looked up in the current company's chart, since the key is company plus
    // account. A blank account gives a blank description without a query.
    edtDescricao_Conta_Contabil->setText(
        conta.isEmpty() ? QString()
                        : Select_Generico_Valor_SCT(QStringLiteral("Select Descricao_Conta_Contabil  From CT_Plano_Conta"
                                                                   "  Where ID_Empresa = %1    and ID_Conta_Contabil = %2")
                                                        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(conta)))
                              .trimmed());
}

// Fills the columns the user is not asked for. Those marked as required would otherwise stop the
// save.
void TfrmCE_Solicitacao_Movto_Estoque::cdsCE_Solicitacao_Movto_EstoqueAfterInsert()
{
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("Data_Inclusao")->setAsDateTime(vx::now());
    Campo("ID_Resp_Inclusao")->setAsInteger(frmMain->Entidade_Atual);
    // A user without a superior leaves the approver to be chosen.
    if (const int superior = Retornar_Entidade_Pai(frmMain->Entidade_Atual); superior > 0)
        Campo("ID_Resp_Aprovacao")->setAsInteger(superior);
    Campo("ID_Status_Solic_Movto_Estoque")->setAsInteger(vx::domain::Status_Solicitacao_Movto_Estoque::Nova);
    // Each new request starts in the lot case. This also undoes the setting left by an earlier
    // request for a subproduct.
    Exigir_Lote(true);
}

// Yesno is true while browsing, so the inputs are enabled only when it is false. The approval
// buttons and btnFinalizar are absent here because they depend on status and user, which the
// scroll handler judges.
void TfrmCE_Solicitacao_Movto_Estoque::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    for (QWidget *w : std::initializer_list<QWidget *>{dbMemo_Justificativa, dblkpTipo_Movimento, edtQuantidade, edtCusto_do_Lote,
                                                        btnProcura_Lote, btnProcura_SubProduto, btnProcura_Centro_Custo,
                                                        btnProcura_Outro_Responsavel})
        w->setEnabled(!Yesno);
}

// Keeps one side required and the other optional: true demands series, number, warehouse and third
// party of a lot, false demands the subproduct. The flags belong to the fields and not to a row,
// so they must be set again when editing starts on another row.
void TfrmCE_Solicitacao_Movto_Estoque::Exigir_Lote(bool Lote)
{
    for (const char *nome : {"Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro"})
        Campo(nome)->setRequired(Lote);
    Campo("ID_Produto_SubProduto")->setRequired(!Lote);
}

void TfrmCE_Solicitacao_Movto_Estoque::btnAlterarClick()
{
    // The status is asked only when a row exists, and editing starts only if the database still
    // shows an open status.
    if (!Lista_Vazia() && Verificar_Status_Permite_Alteracao())
        TfrmPadraoCadastro::btnAlterarClick();
    btnProcura_Centro_Custo->setEnabled(Editando());
    btnProcura_Outro_Responsavel->setEnabled(Editando());
    // Matches the required fields to the stored row: a subproduct ID above 0 means that no lot is
    // demanded.
    if (!Lista_Vazia())
        Exigir_Lote(Campo("ID_Produto_SubProduto")->asInteger() <= 0);
}

// Deletes only while the request is new or waiting for approval; the base window does the deletion
// itself.
void TfrmCE_Solicitacao_Movto_Estoque::btnExcluirClick()
{
    if (Lista_Vazia())
        return;
    if (!Verificar_Status_Permite_Alteracao()) {
        // Marks the operation as not carried out, as btnconfirmarClick does before its checks.
        Atualizacao_OK = false;
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // The deletion leaves another row or none as current, so buttons and descriptions must be
    // worked out again.
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

void TfrmCE_Solicitacao_Movto_Estoque::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Cancelling restores the fields, but the unbound texts may still describe the discarded
    // choice, so they are loaded again.
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

// Replaces the request's material with a lot from the balance window. The search repeats until a
// lot is accepted or the user leaves without one.
void TfrmCE_Solicitacao_Movto_Estoque::btnProcura_LoteClick()
{
    if (!Editando())
        return;
    // While the flag is set, clearing the type does not run dblkpTipo_MovimentoChange. Type and
    // account must be chosen again because the need for an account depends on the lot's owner.
    // They are cleared before the search opens, so this holds even if the search is cancelled.
    Mudando_Lote = true;
    Campo("ID_CContabil_Contra_Partida")->clear();
    Campo("ID_Tipo_Movimento")->clear();
    Mudando_Lote = false;
    edtDescricao_Conta_Contabil->clear();
    for (;;) {
        // A new window is built on each turn, so a refused choice leaves nothing behind in the
        // next search.
        TfrmSaldos_em_Estoque arvore(this);
        arvore.Retorno_de_Lote = true;
        vx::showModal(arvore);
        // Leaves the handler before any lot column is written, so the row keeps the lot it had.
        if (Verificar_Lote_Aguardando_Inspecao(arvore.Serie_Lote, int(arvore.ID_Lote)))
            return;
        // Lots in warehouses 2, 5 and 6 cannot be moved here. After the message the search opens
        // again instead of ending.
        if (arvore.ID_Almoxarifado == 2 || arvore.ID_Almoxarifado == 5 || arvore.ID_Almoxarifado == 6) {
            vx::information(QStringLiteral("Lote em almoxarifado que não permite movimentação!"));
            continue;
        }
        // Company 0 means that no lot was picked, and this is the way out of the loop.
        if (arvore.ID_Empresa == 0)
            return;
        Campo("Serie_Lote")->setAsString(arvore.Serie_Lote);
        Campo("ID_Lote")->setAsInteger(arvore.ID_Lote);
        Campo("ID_Almoxarifado")->setAsInteger(arvore.ID_Almoxarifado);
        Campo("ID_Terceiro")->setAsInteger(arvore.ID_Terceiro);
        // Proposes the whole balance as the quantity, without its sign: a balance of -5 gives 5.
        // The user can still change it.
        Campo("Quantidade_do_Movimento")->setAsDecimal(arvore.Saldo_Lote.abs());
        // A request names a lot or a subproduct, so the other side is emptied before the lot
        // columns become required.
        Campo("ID_Produto_SubProduto")->clear();
        Exigir_Lote(true);
        cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
        return;
    }
}

// The counterpart of btnProcura_LoteClick: picks a subproduct and empties the lot columns.
void TfrmCE_Solicitacao_Movto_Estoque::btnProcura_SubProdutoClick()
{
    if (!Editando())
        return;
    // As with a lot, type and account are dropped first, with the flag holding back the type's
    // handler. The exemption from the account depends on the product too.
    Mudando_Lote = true;
    Campo("ID_CContabil_Contra_Partida")->clear();
    Campo("ID_Tipo_Movimento")->clear();
    Mudando_Lote = false;
    edtDescricao_Conta_Contabil->clear();
    TfrmCE_Procura_Produto procura(this);
    procura.Procura_Com_Grid = true;
    procura.Somente_Materiais_Produtivos = true;
    // The search is fixed to the subproduct group: the group is preset, and the disabled combo box
    // keeps the user from changing it.
    procura.Produto_Sugerido.ID_Grupo_Produto = solic_movto::Grupo_SubProdutos;
    procura.dblkpGrupo_Produto->setEnabled(false);
    vx::showModal(procura);
    if (!procura.Selecao_Efetuada)
        return;
    Campo("ID_Produto_SubProduto")->setAsInteger(procura.cdsCE_Produto.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    edtDescricao_SubProduto->setText(procura.cdsCE_Produto.fieldByName(QStringLiteral("Descricao_Produto"))->asString());
    // All the lot columns go together; a leftover part would still be shown and read as a lot by
    // the later checks.
    for (const char *nome : {"Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro"})
        Campo(nome)->clear();
    // Without this the empty lot columns would still be required and the request could not be
    // saved.
    Exigir_Lote(false);
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

// Replaces the approver proposed on insertion, which is the creator's superior when he has one. An
// ID of 0 or less means that nobody was chosen, and the row stays as it is.
void TfrmCE_Solicitacao_Movto_Estoque::btnProcura_Outro_ResponsavelClick()
{
    if (!Editando())
        return;
    const int escolhido = Procurar_Responsavel(this, solic_movto::Grupo_Entidade_Aprovadores).ID;
    if (escolhido <= 0)
        return;
    Campo("ID_Resp_Aprovacao")->setAsInteger(escolhido);
    // Reloads the descriptions, so that the new approver's name is shown.
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

void TfrmCE_Solicitacao_Movto_Estoque::btnProcura_Centro_CustoClick()
{
    if (!Editando())
        return;
    bool aberta = false;
    qint64 cc = 0;
    QString descricao;
    // The window is opened by its registered name, so its class is not needed here and the choice
    // is read as Qt properties. The lambda copies the values out, since the window must not be
    // used after the call.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Procura_Centro_Custo"), this, {}, [&](QWidget &janela) {
        aberta = true;
        cc = janela.property("ID_Centro_Custo_Selecionado").toLongLong();
        descricao = janela.property("Descricao_CC_Selecionado").toString();
    });
    // Separates two cases: if the callback did not run, the row stays unchanged; if it ran without
    // a choice, the cost centre is cleared below.
    if (!aberta)
        return;
    if (cc > 0)
        Campo("ID_Centro_Custo")->setAsInteger(cc);
    else
        Campo("ID_Centro_Custo")->clear();
    edtDescricao_CC->setText(cc > 0 ? descricao : QString());
}

// Proposes the counterpart account from the company's accounting parameters: the surplus account
// for an entry and the loss account for a write-off. With type 37 the join runs over
// ID_CContabil_Estoque_Perdas.
void TfrmCE_Solicitacao_Movto_Estoque::dblkpTipo_MovimentoChange()
{
    // The data source can also report changes while browsing, and those must not write to the row.
    // Requests exempt from an account get none proposed.
    if (!Editando() || Verificar_Dispensa_Conta_Contra_Partida())
        return;
    const int tipo = Tipo_Movimento();
    if (tipo != solic_movto::Tipo_Entrada && tipo != solic_movto::Tipo_Baixa)
        return;
    // The column named by the type, as a whole literal of each select.
    const QString sentenca =
        tipo == solic_movto::Tipo_Entrada
            ? QStringLiteral("Select P.ID_Conta_Contabil, P.Descricao_Conta_Contabil  From CT_Parametro C, CT_Plano_Conta P"
                             "  Where C.ID_Empresa = %1    and P.ID_Empresa = C.ID_Empresa"
                             "    and P.ID_Conta_Contabil = C.ID_CContabil_Estoque_Sobras")
            : QStringLiteral("Select P.ID_Conta_Contabil, P.Descricao_Conta_Contabil  From CT_Parametro C, CT_Plano_Conta P"
                             "  Where C.ID_Empresa = %1    and P.ID_Empresa = C.ID_Empresa"
                             "    and P.ID_Conta_Contabil = C.ID_CContabil_Estoque_Perdas");
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCE(sentenca.arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // Without a configured account the field keeps its value. If that is blank, btnconfirmarClick
    // later refuses the save.
    if (linha.isEmpty() || linha.value(0).trimmed().isEmpty())
        return;
    Campo("ID_CContabil_Contra_Partida")->setAsString(linha.value(0).trimmed());
    edtDescricao_Conta_Contabil->setText(linha.value(1).trimmed());
}

// Runs the checks in order, each with its own message, and leaves the save to the base window. The
// first failed check ends the method with the row still in edit.
void TfrmCE_Solicitacao_Movto_Estoque::btnconfirmarClick()
{
    // Set first, so that each early return below counts as not saved.
    Atualizacao_OK = false;
    // Comes before the checks because they read the fields, which must already hold what the user
    // typed in the current control.
    if (!Gravar_Controle_Atual())
        return;
    // Noted before the save, because afterwards the dataset is no longer in insert state.
    const bool inserindo = Ds_padrao.state() == vx::DataSetState::Insert;
    const bool subproduto = Campo("ID_Produto_SubProduto")->asInteger() > 0;
    // Only a write-off needs stock to cover it. Any other type is refused for a subproduct, as an
    // entry must name a lot.
    if (Tipo_Movimento() == solic_movto::Tipo_Baixa) {
        if (!Verificar_Saldo_Baixa())
            return;
    } else if (subproduto) {
        vx::information(QStringLiteral("Não é permitido a criação de movimentos de entrada para SubProdutos, deve ser especificado um Lote!"));
        return;
    }
    if (Campo("ID_Centro_Custo")->asInteger() <= 0) {
        vx::information(QStringLiteral("Obrigatório informar um Centro de Custo"));
        return;
    }
    // The cost is demanded only when a lot is shown. For a subproduct edtLote is blank and a cost
    // of 0 passes.
    if (Campo("Custo_Unitario_do_Lote")->asDecimal() <= vx::Decimal() && !edtLote->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o Custo Unitário do Lote"));
        return;
    }
    if (Campo("Justificativa_do_Movimento")->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Justificativa do Movimento"));
        return;
    }
    // The exemption is worked out again for the row as it now stands, so it agrees with the lot or
    // product finally chosen.
    if (!Verificar_Dispensa_Conta_Contra_Partida() && Campo("ID_CContabil_Contra_Partida")->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Conta Contábil de Contra-Partida do Lançamento no Estoque"));
        return;
    }
    // The last check, since it may need a command to the server; the cheaper ones have already
    // passed.
    if (!Verificar_Produto_Aprovacao())
        return;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    // Reading the list again brings in the new row as the server stored it, with its number, and
    // moves to it as the last one. After a change of an existing row this is not needed.
    if (inserindo)
        Recarregar_Solicitacoes(true);
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

// Asks the server to change the status of the current request. Responsavel is the name of the XML
// element that carries the person's ID: "id_resp_inclusao" when finalizing, "id_resp_aprovacao"
// when approving or rejecting. The local row is not touched, so the callers read the list again.
bool TfrmCE_Solicitacao_Movto_Estoque::Enviar_Status(const QString &Responsavel, qint64 ID_Responsavel, int Status)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_ce_solicitacao_movto_estoque"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_solicitacao_movto_estoque"),
                           QString::number(Campo("ID_Solicitacao_Movto_Estoque")->asInteger()));
    Adicionar_Elemento_XML(comando, Responsavel, QString::number(ID_Responsavel));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_solicitado"), QString::number(Status));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    // The refusal is shown here, so callers must not report it a second time.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return false;
    }
    return true;
}

// Hands the request over to its approver. It works on saved rows only, hence the test of Editando.
void TfrmCE_Solicitacao_Movto_Estoque::btnFinalizarClick()
{
    if (Editando() || Lista_Vazia())
        return;
    // Checked again because the lot's balance may have fallen since the request was saved.
    if (Tipo_Movimento() == solic_movto::Tipo_Baixa && !Verificar_Saldo_Baixa())
        return;
    if (!vx::confirm(QStringLiteral("Confirma finalização da solicitação?")))
        return;
    Enviar_Status(QStringLiteral("id_resp_inclusao"), Campo("ID_Resp_Inclusao")->asInteger(), vx::domain::Status_Solicitacao_Movto_Estoque::Aguardando_Aprovacao);
    // The list is read again whether the server accepted or refused, so the window shows what is
    // really stored.
    Recarregar_Solicitacoes(false);
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

// The e-mail body is built before the command, so that its balance is the one before the
// posting; it goes out only once the server stored the approval.
void TfrmCE_Solicitacao_Movto_Estoque::btnAprovarClick()
{
    if (Editando() || Lista_Vazia())
        return;
    // The same checks as when saving, repeated because balance and permissions may have changed
    // while the request waited.
    if (Tipo_Movimento() == solic_movto::Tipo_Baixa && !Verificar_Saldo_Baixa())
        return;
    if (!Verificar_Produto_Aprovacao())
        return;
    if (!vx::confirm(QStringLiteral("Confirma aprovação da solicitação?")))
        return;
    // An absent or unreadable parameter gives 0.
    const int diretoria = int(vx::strToIntDef(
        Select_Generico_Valor_SCE(QStringLiteral("Select ID_RespSist_Diretoria  From PG_Parametro  Where ID_Empresa = ")
                                  + vx::sqlNumber(frmMain->Empresa_Atual))
            .trimmed(),
        0));
    // The director is told about approvals by others but not about his own: with director 12 and
    // user 12 no mail is built.
    const bool avisar = diretoria != frmMain->Entidade_Atual;
    const QString corpo = avisar ? Montar_Corpo_EMail_Aprovacao() : QString();
    // The operands run from left to right: the command comes first, and the status is then read
    // back from the database. The mail goes out only if the request really stands as approved.
    if (Enviar_Status(QStringLiteral("id_resp_aprovacao"), Campo("ID_Resp_Aprovacao")->asInteger(), vx::domain::Status_Solicitacao_Movto_Estoque::Aprovada)
        && avisar && Retornar_Status_Solicitacao() == vx::domain::Status_Solicitacao_Movto_Estoque::Aprovada)
        Enviar_EMail_Aprovacao(diretoria, corpo);
    Recarregar_Solicitacoes(false);
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

// Unlike an approval it checks neither balance nor product permission, since a refused request
// takes nothing from stock. No mail is sent.
void TfrmCE_Solicitacao_Movto_Estoque::btnReprovarClick()
{
    if (Editando() || Lista_Vazia())
        return;
    if (!vx::confirm(QStringLiteral("Confirma reprovação da solicitação?")))
        return;
    Enviar_Status(QStringLiteral("id_resp_aprovacao"), Campo("ID_Resp_Aprovacao")->asInteger(), vx::domain::Status_Solicitacao_Movto_Estoque::Reprovada);
    Recarregar_Solicitacoes(false);
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

// Lets the user list other requests, including finished ones. Leaving the search without a filter
// brings back the default list.
void TfrmCE_Solicitacao_Movto_Estoque::btnFiltrarClick()
{
    TfrmProcura_CE_Solicitacao_Movto_Estoque procura(this);
    vx::showModal(procura);
    // The filter lasts until Recarregar_Solicitacoes runs, which returns to the default select.
    Sentenca_SQL_Atual = procura.Sentenca_SQL_Filtro.isEmpty() ? Sentenca_SQL_Padrao : procura.Sentenca_SQL_Filtro;
    Reabrir_Tabela(cdsCE_Solicitacao_Movto_Estoque, Sentenca_SQL_Atual);
    cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
}

// ---- Operations ----

int TfrmCE_Solicitacao_Movto_Estoque::Retornar_Status_Solicitacao()
{
    // Returns 0 for an empty list, and also when the database gives no readable status, so
    // comparisons with the known states fail.
    if (Lista_Vazia())
        return 0;
    return int(vx::strToIntDef(Select_Generico_Valor_SCE(
                               QStringLiteral("Select ID_Status_Solic_Movto_Estoque  From CE_Solicitacao_Movto_Estoque"
                                              "  Where ID_Solicitacao_Movto_Estoque = ")
                               + vx::sqlNumber(Campo("ID_Solicitacao_Movto_Estoque")->asInteger()))
                               .trimmed(),
                           0));
}

// Guards both changing and deleting. New and waiting requests may be touched; any other status,
// including 0, is refused with a message.
bool TfrmCE_Solicitacao_Movto_Estoque::Verificar_Status_Permite_Alteracao()
{
    const int status = Retornar_Status_Solicitacao();
    if (status == vx::domain::Status_Solicitacao_Movto_Estoque::Nova || status == vx::domain::Status_Solicitacao_Movto_Estoque::Aguardando_Aprovacao)
        return true;
    vx::information(QStringLiteral("Status impede a exclusão deste movimento!"));
    return false;
}

void TfrmCE_Solicitacao_Movto_Estoque::Carregar_Descricoes_Solicitacao()
{
    Vetor_Dinamico_Padrao linha;
    // One query fetches the names through separate subselects. It gives a row even when some names
    // are missing, so one absent name does not blank the others. The values go into a single arg
    // call, so a percent sign in the series is not taken for a placeholder.
    if (!Lista_Vazia())
        linha = Select_Generico_Linha_SCE(
            QStringLiteral("Select (Select Descricao_Status  From CE_Status_Solicitacao_Movto_Estoque"
                           "  Where ID_Status_Solic_Movto_Estoque = %1),"
                           " (Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = %2),"
                           " (Select Descricao_Lote  From CE_Lote  Where ID_Empresa = %3    and Serie_Lote = %4    and ID_Lote = %5),"
                           " (Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = %6),"
                           " (Select Descricao_Produto  From CE_Produto  Where ID_Produto = %7)")
                .arg(vx::sqlNumber(Campo("ID_Status_Solic_Movto_Estoque")->asInteger()),
                     vx::sqlNumber(Campo("ID_Resp_Inclusao")->asInteger()), vx::sqlNumber(Campo("ID_Empresa")->asInteger()),
                     vx::sqlText(Campo("Serie_Lote")->asString()), vx::sqlNumber(Campo("ID_Lote")->asInteger()),
                     vx::sqlNumber(Campo("ID_Resp_Aprovacao")->asInteger()),
                     vx::sqlNumber(Campo("ID_Produto_SubProduto")->asInteger())));
    // Covers the empty list, where no query ran, and a query without a result. Texts of the
    // previous row must not remain.
    if (linha.isEmpty()) {
        for (QLineEdit *e : {edtStatus, edtResp_Inclusao, edtResp_Aprovacao, edtDescricao_SubProduto, edtLote})
            e->clear();
        lbLote->clear();
        return;
    }
    // The positions follow the order of the subselects above: status, creator, lot, approver,
    // subproduct. A change there must be repeated here.
    edtStatus->setText(linha.value(0).trimmed());
    edtResp_Inclusao->setText(linha.value(1).trimmed());
    lbLote->setText(linha.value(2).trimmed());
    edtResp_Aprovacao->setText(linha.value(3).trimmed());
    edtDescricao_SubProduto->setText(linha.value(4).trimmed());
    // Series and number are joined, with the number filled to six digits: series A and lot 123
    // give A000123. btnconfirmarClick takes a blank text here as the sign that there is no lot.
    edtLote->setText(Campo("ID_Lote")->isNull()
                         ? QString()
                         : Campo("Serie_Lote")->asString().trimmed()
                               + Completar_Zeros_Esquerda(QString::number(Campo("ID_Lote")->asInteger()), 6));
}

void TfrmCE_Solicitacao_Movto_Estoque::Recarregar_Solicitacoes(bool Ir_para_Ultimo)
{
    vx::ClientDataSet &ds = cdsCE_Solicitacao_Movto_Estoque;
    // Remembered before the list is reopened, as reopening loses the position.
    const qint64 atual = Lista_Vazia() ? 0 : Campo("ID_Solicitacao_Movto_Estoque")->asInteger();
    // Drops any filter. A request that has just been approved or rejected is therefore no longer
    // in the list, and locate does not find it.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(ds, Sentenca_SQL_Atual);
    // The index sorts by number, so the last row is the newest request the user can see.
    if (Ir_para_Ultimo)
        ds.last();
    else
        ds.locate(QStringLiteral("ID_Solicitacao_Movto_Estoque"), vx::Value(atual));
}

vx::Decimal TfrmCE_Solicitacao_Movto_Estoque::Retornar_Saldo_Disponivel_Lote()
{
    // The leading :: selects the free function; without it the name would refer to this method.
    // The balance is asked for the lot in the row's own warehouse and third party.
    return ::Retornar_Saldo_Disponivel_Lote(frmMain->Empresa_Atual, frmMain->Entidade_Atual, Campo("Serie_Lote")->asString().trimmed(),
                                            Campo("ID_Lote")->asInteger(), int(Campo("ID_Almoxarifado")->asInteger()),
                                            Campo("ID_Terceiro")->asInteger());
}

// Both sides are rounded to three decimals, the precision of the quantity field: a balance of
// 9.9996 counts as 10.000 and covers a request for 10. An equal balance is enough.
bool TfrmCE_Solicitacao_Movto_Estoque::Verificar_Saldo_Lote()
{
    if (Retornar_Saldo_Disponivel_Lote().round(3) >= Campo("Quantidade_do_Movimento")->asDecimal().round(3))
        return true;
    vx::information(QStringLiteral("Quantidade solicitada excede o saldo do lote em estoque!"));
    return false;
}

// Adds up the positive balances of the product's lots in the current company, leaving out
// warehouse 2. Balances of 5 and -2, with 3 more in warehouse 2, give 5.
vx::Decimal TfrmCE_Solicitacao_Movto_Estoque::Retornar_Saldo_SubProduto()
{
    const QString saldo =
        Select_Generico_Valor_SCE(QStringLiteral("Select Sum(IsNull(S.Saldo_Atual_Lote, 0))  From CE_Lote_Saldo S, CE_Lote L"
                                                 "  Where L.ID_Empresa = S.ID_Empresa    and L.Serie_Lote = S.Serie_Lote"
                                                 "    and L.ID_Lote = S.ID_Lote    and S.ID_Empresa = %1    and L.ID_Produto = %2"
                                                 "    and S.Saldo_Atual_Lote > 0    and S.ID_Almoxarifado <> 2")
                                      .arg(vx::sqlNumber(frmMain->Empresa_Atual),
                                           vx::sqlNumber(Campo("ID_Produto_SubProduto")->asInteger())))
            .trimmed();
    // A sum over no rows is null and may arrive as blank text, so the conversion that accepts
    // unreadable input is used.
    return vx::strToDecimalDef(saldo);
}

// The same comparison as for a lot, at three decimals, but against the product's total over its
// lots.
bool TfrmCE_Solicitacao_Movto_Estoque::Verificar_Saldo_SubProduto()
{
    if (Retornar_Saldo_SubProduto().round(3) >= Campo("Quantidade_do_Movimento")->asDecimal().round(3))
        return true;
    vx::information(QStringLiteral("Quantidade solicitada excede o saldo do SubProduto em estoque!"));
    return false;
}

// Chooses the check by the kind of material: a subproduct ID above 0 means the total over the
// product's lots, otherwise the single lot. It is asked when saving, finalizing and approving a
// write-off.
bool TfrmCE_Solicitacao_Movto_Estoque::Verificar_Saldo_Baixa()
{
    if (Campo("ID_Produto_SubProduto")->asInteger() > 0) {
        if (Verificar_Saldo_SubProduto())
            return true;
        vx::information(QStringLiteral("Não existe saldo suficiente do SubProduto para que seja efetuada a baixa!"));
        return false;
    }
    if (Verificar_Saldo_Lote())
        return true;
    vx::information(QStringLiteral("Não existe saldo suficiente do Lote para que seja efetuada a baixa!"));
    return false;
}

// The lot is the row's own series and number.
bool TfrmCE_Solicitacao_Movto_Estoque::Verificar_Dispensa_Conta_Contra_Partida()
{
    // Tells whether the request may go without a counterpart account. A complete lot is judged by
    // its owner alone; the product is looked at only when there is no lot.
    if (!Campo("ID_Lote")->isNull() && !Campo("Serie_Lote")->asString().trimmed().isEmpty()) {
        const int dono = int(vx::strToIntDef(
            Select_Generico_Valor_SCE(QStringLiteral("Select IsNull(Proprietario_Lote, 0)  From CE_Lote  Where ID_Empresa = %1"
                                                     "    and Serie_Lote = %2    and ID_Lote = %3")
                                          .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Campo("Serie_Lote")->asString().trimmed()),
                                               vx::sqlNumber(Campo("ID_Lote")->asInteger())))
                .trimmed(),
            0));
        // A lot owned by someone other than the current company needs no account. A lot that is
        // not found gives owner 0, which is compared in the same way.
        return dono != Retornar_Terceiro_Empresa_Atual();
    }
    const qint64 produto = Campo("ID_Produto_SubProduto")->asInteger();
    // Both conditions must hold: group 6 and subgroup 9. With neither lot nor subproduct the
    // result is false, so the account is demanded.
    return produto > 0 && Retornar_Grupo_Produto(int(produto)) == solic_movto::Grupo_SubProdutos
           && Retornar_SubGrupo_Produto(int(produto)) == solic_movto::SubGrupo_SubProdutos_Sem_Conta;
}

// Asks the server whether the approver named in the row, who need not be the current user, may
// approve stock movements for products in general. A blank or unreadable reply counts as no.
bool TfrmCE_Solicitacao_Movto_Estoque::Verificar_Aprovador_Todos_Produtos()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("validar_comportamento_entidade"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(Campo("ID_Resp_Aprovacao")->asInteger()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_comportamento"), QString::number(vx::domain::Comportamento::Aprovar_Movto_Estoque));
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    if (resposta.trimmed().isEmpty())
        return false;
    QDomDocument resultado;
    if (!Carregar_XML(resultado, resposta))
        return false;
    const QDomElement ok = resultado.documentElement().firstChildElement(QStringLiteral("validar_ok"));
    // A refusal carries no "validar_ok": the cautious answer.
    return !ok.isNull() && ok.text() != QLatin1String("N");
}

// Tests whether the chosen approver may decide on this product. It runs both when saving and when
// approving.
bool TfrmCE_Solicitacao_Movto_Estoque::Verificar_Produto_Aprovacao()
{
    qint64 produto = Campo("ID_Produto_SubProduto")->asInteger();
    // A request for a lot does not store the product, so it is read from the lot. A lot that is
    // not found gives 0.
    if (produto <= 0)
        produto = vx::strToIntDef(
            Select_Generico_Valor_SCE(QStringLiteral("Select IsNull(ID_Produto, 0)  From CE_Lote  Where ID_Empresa = %1"
                                                     "    and Serie_Lote = %2    and ID_Lote = %3")
                                          .arg(vx::sqlNumber(Campo("ID_Empresa")->asInteger()),
                                               vx::sqlText(Campo("Serie_Lote")->asString().trimmed()),
                                               vx::sqlNumber(Campo("ID_Lote")->asInteger())))
                .trimmed(),
            0);
    const int subgrupo = Retornar_SubGrupo_Produto(int(produto));
    // Products of subgroups 10 and 11 can be approved without the special permission. Because of
    // the short circuit, the server is asked only for the others.
    if (subgrupo == 10 || subgrupo == 11 || Verificar_Aprovador_Todos_Produtos())
        return true;
    vx::information(QStringLiteral("Responsável pela Aprovação não possui permissão para aprovar qualquer tipo de Produto!"));
    return false;
}

// Builds the HTML text from the row and from texts on the screen. The scroll handler must already
// have loaded these for the current request.
QString TfrmCE_Solicitacao_Movto_Estoque::Montar_Corpo_EMail_Aprovacao()
{
    // Names and free text are escaped before they enter the HTML, so a justification such as "a <
    // b" arrives as "a &lt; b" and does not break the markup.
    const auto esc = [](const QString &t) { return t.toHtmlEscaped(); };
    QString c;
    c += QStringLiteral("<html>  <head> ");
    c += QStringLiteral("<STYLE type=text/css><!--.conteudobase {font:10px Verdana,Arial,Helvetica,sans-serif; color: #333333; "
                        "text-decoration: none}.conteudobco {font:9px Verdana,Arial,Helvetica,sans-serif; color: #FFFFFF}}--></STYLE>");
    c += QStringLiteral("  </head>");
    c += QStringLiteral("  <body>");
    c += QStringLiteral("    <table class=\"conteudobase\" border=\"0\" width=700>");
    c += QStringLiteral("      <tr>");
    c += QStringLiteral("        <tr align=\"left\" width=60><b>Solicitação de Movimento de Estoque Aprovada por ");
    c += esc(frmMain->Nome_Entidade_Atual.trimmed());
    c += QStringLiteral("</b></tr></br>");
    c += QStringLiteral("      </tr>");
    c += QStringLiteral("      <tr>");
    c += QStringLiteral("        <tr align=\"left\" width=60>Dados da solicitação: </tr>");
    c += QStringLiteral("        <tr align=\"left\" width=60>Lote: ");
    // Taken from the screen, so the mail shows the lot as the user sees it, with the number filled
    // with zeros.
    c += esc(edtLote->text());
    c += QStringLiteral(" (");
    c += esc(lbLote->text());
    c += QStringLiteral(")");
    c += QStringLiteral(" </tr>");
    c += QStringLiteral("        <tr align=\"left\" width=60>Saldo Atual: ");
    c += esc(vx::formatFloat(QStringLiteral("0.000"), Retornar_Saldo_Disponivel_Lote()));
    c += QStringLiteral("</tr>");
    c += QStringLiteral("        <tr align=\"left\" width=60>Movimento: ");
    c += esc(dblkpTipo_Movimento->currentText());
    c += QStringLiteral("</tr>");
    c += QStringLiteral("        <tr align=\"left\" width=60>Qtde Solicitada: ");
    // Quantities are written with three decimals, as on the form; the unit cost below gets two.
    c += esc(vx::formatFloat(QStringLiteral("0.000"), Campo("Quantidade_do_Movimento")->asDecimal()));
    c += QStringLiteral("</tr>");
    c += QStringLiteral("        <tr align=\"left\" width=60>Custo Unitário Informado: ");
    c += esc(vx::formatFloat(QStringLiteral("0.00"), Campo("Custo_Unitario_do_Lote")->asDecimal()));
    c += QStringLiteral("</tr>");
    c += QStringLiteral("        <tr align=\"left\" width=60>Resp. Solicitação: ");
    c += esc(edtResp_Inclusao->text());
    c += QStringLiteral("</tr>");
    c += QStringLiteral("        <tr align=\"left\" width=60>Observação: ");
    c += esc(Campo("Justificativa_do_Movimento")->asString().trimmed());
    c += QStringLiteral("</tr>");
    c += QStringLiteral("      </tr>");
    c += QStringLiteral("    </table>");
    c += QStringLiteral("  </body>");
    c += QStringLiteral("</html>");
    return c;
}

// Looks up the external address of the given person and sends him the body built earlier. The
// caller decides whether a mail is due.
bool TfrmCE_Solicitacao_Movto_Estoque::Enviar_EMail_Aprovacao(int ID_Responsavel_Diretoria, const QString &Corpo)
{
    Enviar_EMail_Externo(Retornar_EMail_Externo_Entidade(ID_Responsavel_Diretoria), QStringLiteral("Aprovação de Solic. de Movto. Estoque"),
                         Corpo, true);
    return true;
}

void registerWindows_UfrmCE_Solicitacao_Movto_Estoque()
{
    // Lets other areas open the window by its class name, in the way this window opens the cost
    // centre search.
    vx::registerWindow<TfrmCE_Solicitacao_Movto_Estoque>(QStringLiteral("TfrmCE_Solicitacao_Movto_Estoque"));
}
