/*
 * Edits the headers of funding requests and takes them through their statuses: the author works on
 * an open request and finalizes it, then the signer approves, reproves or returns it. Moving in
 * the header list runs cdsFI_Solicitacao_VerbaAfterScroll, which reloads the people's names and
 * the items and works out again which buttons are enabled. Status changes go to the server as XML
 * commands, after which Atualizar_Lista_de_Solicitacoes rereads the list from the statement kept
 * in Sentenca_SQL_Atual. An approval changes the status before its e-mail is written, while a
 * reproval or return sends the e-mail first.
 */
#include "client/finance/UfrmFI_Solicitacao_Verba.h"

#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomElement>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

namespace Status_SV = vx::domain::Status_Solicitacao_Verba;

// The approvers' group of the signer picker.
constexpr int kGrupo_Responsaveis_Assinatura = 3;

// A null date becomes empty text, which leaves a gap in the mail's sentence. The time is dropped:
// 5 March 2024 14:30 gives "05/03/2024".
QString Data_Texto(const vx::Field *f)
{
    return f->isNull() ? QString() : f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// A null amount is written as zero. Unlike the grid's format, this one has no thousands separator.
QString Valor_EMail(const vx::Field *f)
{
    return vx::formatFloat(QStringLiteral("#####0.00"), f->isNull() ? vx::Decimal() : f->asDecimal());
}

} // namespace

// The call to Abrir_Cadastro has to stay last: the dataset events assigned before it use the name
// edits, the buttons and the items dataset, so all of these must exist by the time the list is
// opened.
TfrmFI_Solicitacao_Verba::TfrmFI_Solicitacao_Verba(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Solicitacao_Verba"));
    setWindowTitle(QStringLiteral("Cadastro de Solicitação de Verba"));
    Atalhos_Somente_Habilitados = true;

    using FT = vx::FieldType;
    auto form = Formulario(cdsFI_Solicitacao_Verba);
    form.edit({"ID_Solicitacao_Verba", "Solicitação", FT::AutoInc, 0, vx::ReadOnly});
    // Required but hidden, as are the status and ID_Resp_Inclusao below: the user has no control
    // to fill them with, so afterInsert must give each a value or a new header could not be
    // stored.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    form.date({"Data_Previsao", "Data de Previsão", FT::Date, 0, vx::Required});
    dbedtDescr_Geral_SV = form.edit({"Descr_Geral_SV", "Descrição Geral", FT::String, 50, vx::Required});
    form.field({"ID_Status_Solicitacao_Verba", "Status", FT::Integer, 0, vx::Required | vx::Hidden});
    auto responsaveis = form.row();
    // The two people edits are plain controls bound to no field. They show names looked up from
    // the ids, so whatever changes an id or the current record must also set their text.
    edtRep_Inclusao = responsaveis.layout().add(QStringLiteral("edtRep_Inclusao"), new QLineEdit, QStringLiteral("Responsável pela Inclusão"));
    edtRep_Inclusao->setReadOnly(true);
    edtRespAssinatura =
        responsaveis.layout().add(QStringLiteral("edtRespAssinatura"), new QLineEdit, QStringLiteral("Responsável pela Assinatura"));
    edtRespAssinatura->setReadOnly(true);
    btnTroca_Responsavel = responsaveis.layout().add<QToolButton>(QStringLiteral("btnTroca_Responsavel"), nullptr, QString());
    btnTroca_Responsavel->setText(QStringLiteral("..."));
    vx::setHint(btnTroca_Responsavel, QStringLiteral("Trocar Responsável pela Assinatura"));
    vx::onClick(btnTroca_Responsavel, [this] { btnTroca_ResponsavelClick(); });
    responsaveis.stretch();
    form.field({"ID_Resp_Inclusao", "Responsável pela Inclusão", FT::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Resp_Assinatura", "Responsável pela Assinatura", FT::Integer, 0, vx::Hidden});
    form.date({"Data_Inclusao", "Data de Inclusão", FT::DateTime, 0, vx::Required})->setReadOnly(true);
    // No line of this window writes the signature date; it comes back from the server when the
    // request is read again after the approval.
    form.date({"Data_Assinatura", "Data de Assinatura", FT::DateTime})->setReadOnly(true);
    form.edit({"Observacao_SV", "Observação", FT::String, 100});
    // The totals are read-only both as fields and as controls. They change on screen only when the
    // list is reread, for instance after the totals command sent by dbgSV_ItensDblClick.
    for (const auto &[nome, rotulo] : {std::pair{"Valor_Total_Solicitado", "Total Solicitado"}, std::pair{"Valor_Total_Aprovado", "Total Aprovado"},
                                       std::pair{"Valor_Total_Pago", "Total Pago"}})
        form.edit({nome, rotulo, FT::BCD, 0, vx::ReadOnly})->setReadOnly(true);
    auto acoes = form.row();
    btnFinalizar = acoes.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    btnAprova = acoes.layout().button(QStringLiteral("btnAprova"), QStringLiteral("Aprovar"), [this] { btnAprovaClick(); });
    btnAprova->setToolTip(QStringLiteral("Aprovar"));
    btnReprova = acoes.layout().button(QStringLiteral("btnReprova"), QStringLiteral("Reprovar"), [this] { btnReprovaClick(); });
    btnReprova->setToolTip(QStringLiteral("Reprovar"));
    btnDevolver = acoes.layout().button(QStringLiteral("btnDevolver"), QStringLiteral("Devolver"), [this] { btnDevolverClick(); });
    btnDevolver->setToolTip(QStringLiteral("Devolver"));
    acoes.stretch();

    // Only the connection, provider and fields are set here. The statement depends on the current
    // header, so Abrir_Itens supplies it and opens the dataset.
    cdsFI_Solicitacao_Verba_Item.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba_Item"));
    vx::declareFields(cdsFI_Solicitacao_Verba_Item, {{"ID_Solicitacao_Verba_Item", "Item", FT::Integer},
                                                     {"Descr_SV_Item", "Descrição", FT::String, 100},
                                                     {"Desc_Conta", "Conta", FT::String, 50},
                                                     {"Descricao_CC_Formatado", "Centro de Custo", FT::String, 130},
                                                     {"Valor_Solicitado", "Solicitado", FT::BCD},
                                                     {"Valor_Aprovado", "Aprovado", FT::BCD},
                                                     {"Valor_Pago", "Valor Pago", FT::BCD},
                                                     {"Descr_Status_Sol_Verba_Item", "Status", FT::String, 50},
                                                     {"ID_Status_Sol_Verba_Item", "Código do Status", FT::Integer, 0, vx::Hidden}});
    for (const char *valor : {"Valor_Solicitado", "Valor_Aprovado", "Valor_Pago"})
        cdsFI_Solicitacao_Verba_Item.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    dsFI_Solicitacao_Verba_Item.setDataSet(&cdsFI_Solicitacao_Verba_Item);
    dbgSV_Itens = form.layout().add(QStringLiteral("dbgSV_Itens"), new vx::DBGrid(&dsFI_Solicitacao_Verba_Item), QString());
    dbgSV_Itens->setReadOnly(true);
    // The grid takes no typing; a double click leads to the item window, where items are dealt
    // with.
    dbgSV_Itens->onDoubleClick = [this] { dbgSV_ItensDblClick(); };

    // Precondition: the layout of the inherited toolbar must be a QHBoxLayout, because static_cast
    // does not check it.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnMovimentos_SV = bar.button(QStringLiteral("btnMovimentos_SV"), QStringLiteral("movimento"), QStringLiteral("Movimentos da Solicitação de Verba"),
                                  [this] { btnMovimentos_SVClick(); });

    // Fills what the user cannot: author, inclusion date, status, company and a proposed signer.
    // The ids and the status are set before the refresh at the end, which reads them for the names
    // and the buttons.
    cdsFI_Solicitacao_Verba.afterInsert = [this](vx::ClientDataSet &) {
        const qint64 autor = frmMain->Entidade_Atual;
        cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(autor);
        cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(vx::now());
        cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Status_Solicitacao_Verba"))->setAsInteger(Status_SV::Aberta);
        cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        // A user without a superior signs his own requests.
        const qint64 superior =
            Select_Generico_Valor_SFI(QStringLiteral("Select ID_Entidade_Pai From CA_Entidade Where ID_Entidade = ") + vx::sqlNumber(autor))
                .trimmed()
                .toLongLong();
        // A missing, null or unreadable superior converts to 0 and falls back to the author. With
        // author 12 and superior 7 the signer is 7; with superior 0 it is 12. The author can still
        // choose another signer before storing.
        cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Resp_Assinatura"))->setAsInteger(superior > 0 ? superior : autor);
        cdsFI_Solicitacao_VerbaAfterScroll();
        btnFinalizar->setEnabled(false);
        dbgSV_Itens->setEnabled(false); // until the header is stored
        dbedtDescr_Geral_SV->setFocus();
    };
    // Scrolling and opening share one refresh, so names, items and buttons are also brought into
    // line when a list has just been opened.
    cdsFI_Solicitacao_Verba.afterScroll = [this](vx::ClientDataSet &) { cdsFI_Solicitacao_VerbaAfterScroll(); };
    cdsFI_Solicitacao_Verba.afterOpen = [this](vx::ClientDataSet &) { cdsFI_Solicitacao_VerbaAfterScroll(); };
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual), usuario = vx::sqlNumber(frmMain->Entidade_Atual);
    // The default list is limited to the current company and holds the user's own open requests
    // plus the finalized ones waiting for his signature. For user 12, a request he finalized for
    // signer 7 is no longer listed, and one he has approved drops out too.
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba"),
                   QStringLiteral("Select * From FI_Solicitacao_Verba Where ID_Empresa = %1"
                                  " and ((ID_Resp_Inclusao = %2 and ID_Status_Solicitacao_Verba = %3)"
                                  " or (ID_Resp_Assinatura = %2 and ID_Status_Solicitacao_Verba = %4))"
                                  " Order By ID_Solicitacao_Verba")
                       .arg(empresa, usuario, vx::sqlNumber(Status_SV::Aberta), vx::sqlNumber(Status_SV::Finalizada)));
}

// Returns 0 both when there is no current record and when the field is null, so callers can
// compare ids and statuses without testing first. Zero therefore means "none" and cannot be told
// apart from a stored 0.
qint64 TfrmFI_Solicitacao_Verba::Inteiro(const char *Nome) const
{
    const vx::Field *f = cdsFI_Solicitacao_Verba.fieldByName(QString::fromLatin1(Nome));
    return Registro_Atual() && !f->isNull() ? f->asInteger() : qint64(0);
}

// The order of the tests matters: emptiness is asked only of a dataset that is open.
bool TfrmFI_Solicitacao_Verba::Registro_Atual() const
{
    return cdsFI_Solicitacao_Verba.active() && !cdsFI_Solicitacao_Verba.isEmpty();
}

// ---- Handlers ----

void TfrmFI_Solicitacao_Verba::FormShow()
{
    // The opener passes its request as window properties. They are taken before the test below,
    // which decides between the single request and the list opened by the constructor.
    vx::takeProperty(this, "ID_Solicitacao_Verba_Solicitada", ID_Solicitacao_Verba_Solicitada);
    vx::takeProperty(this, "ID_Empresa_SV_Solicitada", ID_Empresa_SV_Solicitada);
    // Opened on one request: that request alone, whatever its status or people.
    if (ID_Solicitacao_Verba_Solicitada > 0) {
        // The company comes from the opener and not from Empresa_Atual, so the opener must set
        // both properties for the request to be found.
        Sentenca_SQL_Atual = QStringLiteral("Select * From FI_Solicitacao_Verba Where ID_Empresa = %1 and ID_Solicitacao_Verba = %2")
                                 .arg(vx::sqlNumber(ID_Empresa_SV_Solicitada), vx::sqlNumber(ID_Solicitacao_Verba_Solicitada));
        Atualizar_Lista_de_Solicitacoes(false);
    }
    TfrmPadraoCadastro::FormShow();
    // Repeated after the base handler so that the button states left on show are the ones derived
    // from the current record.
    cdsFI_Solicitacao_VerbaAfterScroll();
}

void TfrmFI_Solicitacao_Verba::btnFiltrarClick()
{
    QString sentenca;
    // The search window hands its result over as a property, which is read in the closing callback
    // while the window still exists.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_FI_Solicitacao_Verba"), this, {},
                                        [&](QWidget &w) { sentenca = w.property("Sentenca_SQL_Filtro").toString(); });
    // No statement means that no filter was chosen, so the current list and its statement stay as
    // they are.
    if (sentenca.trimmed().isEmpty())
        return;
    // The filter is kept in the member, so later rereads go on using it until another statement
    // replaces it or btnAprovaClick clears it. It stays in force even if it finds nothing.
    Sentenca_SQL_Atual = sentenca;
    Atualizar_Lista_de_Solicitacoes(false);
    if (!Registro_Atual())
        vx::information(QStringLiteral("Nenhum registro foi encontrado com o Filtro selecionado"));
}

void TfrmFI_Solicitacao_Verba::btnAlterarClick()
{
    // The author and status tests come before the base handler, so a refused request never enters
    // edit state.
    if (!Autor_da_Solicitacao_Aberta(QStringLiteral("Somente Solicitações de Verba Não Finalizadas podem ser Alteradas !!!")))
        return;
    TfrmPadraoCadastro::btnAlterarClick();
    // Editing may not have started, so the state is asked first. While it lasts, finalizing is
    // blocked because the server would act on the stored header and not on the changes still
    // pending.
    if (Editando())
        btnFinalizar->setEnabled(false);
}

void TfrmFI_Solicitacao_Verba::btnExcluirClick()
{
    // Deleting follows the same rule as altering, author and open status, with its own text for
    // the status refusal.
    if (!Autor_da_Solicitacao_Aberta(QStringLiteral("Somente Solicitações de Verba não finalizadas podem ser excluídas !!!")))
        return;
    TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmFI_Solicitacao_Verba::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // If the form is still editing, the cancel did not take place and nothing may be unlocked.
    // Otherwise the items grid, disabled by an insert, is freed, and the refresh puts back the
    // stored signer's name over one chosen but not saved.
    if (!Editando()) {
        dbgSV_Itens->setEnabled(true);
        cdsFI_Solicitacao_VerbaAfterScroll();
    }
}

void TfrmFI_Solicitacao_Verba::btnconfirmarClick()
{
    // The control in focus may hold text not yet in the dataset. It is written first, so that the
    // date test below sees what the user typed.
    if (!Gravar_Controle_Atual())
        return;
    const vx::Field *previsao = cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Previsao"));
    // Only dates before today are refused; today itself passes. A null date also passes here, and
    // the field is declared as required.
    if (!previsao->isNull() && previsao->asDate() < vx::today()) {
        vx::information(QStringLiteral("Data de Previsão informada não pode ser menor que a data atual!"));
        return;
    }
    // Read before the base handler, because a successful store ends the insert state and the two
    // cases could no longer be told apart.
    const bool inclusao = cdsFI_Solicitacao_Verba.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    // When the store failed, the items grid stays as it was and the list is not reread.
    if (!Atualizacao_OK)
        return;
    dbgSV_Itens->setEnabled(true);
    // A new header is reread from the server, with the flag telling the reopening routine that it
    // follows an inclusion. An alteration needs only the names, items and buttons refreshed.
    if (inclusao)
        Atualizar_Lista_de_Solicitacoes(true);
    else
        cdsFI_Solicitacao_VerbaAfterScroll();
}

void TfrmFI_Solicitacao_Verba::btnFinalizarClick()
{
    if (!Registro_Atual() || !vx::confirm(QStringLiteral("Deseja realmente finalizar esta Solicitação de Verba?")))
        return;
    // Disabled before the command so that a second click cannot send it again. On a refusal the
    // refresh below enables it again if the request is still open and the user is its author.
    btnFinalizar->setEnabled(false);
    const Resposta_Comando resposta = Executar_Comando(
        Enviar_Comando_SFI, QStringLiteral("<finaliza_solicitacao_verba>") + Elemento_Comando("id_solicitacao", Inteiro("ID_Solicitacao_Verba"))
                                + Elemento_Comando("status_novo", Status_SV::Finalizada) + QStringLiteral("</finaliza_solicitacao_verba>"));
    // Any reply is a refusal; its text is in "mensagem_erro".
    if (!resposta.Texto.trimmed().isEmpty()) {
        // When the element is absent, item(0) is a null node and its text is empty, so the raw
        // reply is shown instead.
        const QString erro = resposta.Xml.elementsByTagName(QStringLiteral("mensagem_erro")).item(0).toElement().text().trimmed();
        vx::information(erro.isEmpty() ? resposta.Texto : erro);
        cdsFI_Solicitacao_VerbaAfterScroll();
        return;
    }
    // Under the default statement the finalized request stays in the list only when its author is
    // also its signer.
    Atualizar_Lista_de_Solicitacoes(false);
}

// Runs in a fixed order: confirmation, permission, the window for the approved values, the status
// command, a reread and then the e-mail. The status is already changed when the e-mail is written,
// so a failed e-mail does not undo the approval.
void TfrmFI_Solicitacao_Verba::btnAprovaClick()
{
    if (!Registro_Atual() || !vx::confirm(QStringLiteral("Confirma aprovação da Solicitação de Verba ?")))
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Aprovar_Solicitacoes_de_Verba, false)) {
        vx::information(QStringLiteral("Usuário atual não tem permissão para aprovar Solicitações de Verba!"));
        return;
    }
    const qint64 id = Inteiro("ID_Solicitacao_Verba");
    bool executar = false;
    // The approval goes on only if the values window leaves Flag_de_Execucao true. The variable
    // starts as false and a property not set also reads as false, so closing that window without
    // executing abandons the approval.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmAltera_Vlrs_Solicitacao_Verba"), this, [id](QWidget &w) { w.setProperty("ID_Solicitacao", int(id)); },
        [&](QWidget &w) { executar = w.property("Flag_de_Execucao").toBool(); });
    if (!executar)
        return;
    // A refused approval is told nothing of.
    if (!Alterar_Status(Status_SV::Aprovada)) {
        Atualizar_Lista_de_Solicitacoes(false);
        return;
    }
    // The approved request alone, so that its signature date is read back.
    Sentenca_SQL_Atual = QStringLiteral("Select * From FI_Solicitacao_Verba Where ID_Empresa = %1 and ID_Solicitacao_Verba = %2")
                             .arg(vx::sqlNumber(Inteiro("ID_Empresa")), vx::sqlNumber(id));
    // This also refreshes the two name edits and the items, from which the e-mail takes its names
    // and approved amounts. It must therefore come before the text is put together.
    Atualizar_Lista_de_Solicitacoes(false);
    const auto campo = [this](const char *nome) { return cdsFI_Solicitacao_Verba.fieldByName(QString::fromLatin1(nome)); };
    const QString texto = QStringLiteral("Solicitação de Verba requisitada por ") + edtRep_Inclusao->text() + QStringLiteral(" em ")
                          + Data_Texto(campo("Data_Inclusao")) + QStringLiteral(" foi aprovada por ") + edtRespAssinatura->text()
                          + QStringLiteral(" em ") + Data_Texto(campo("Data_Assinatura"))
                          + QStringLiteral(" referente aos itens descritos abaixo: ") + QStringLiteral("\r");
    // On failure the statement is left on the single request, so the approved request stays on
    // screen.
    if (!Enviar_EMail_Solicitacao_Verba(QStringLiteral("Solicitação de Verba Nº %1 Aprovada").arg(id), texto, true)) {
        vx::information(QStringLiteral("Falha no envio do Email"));
        return;
    }
    // An empty statement makes the next call fall back to Sentenca_SQL_Padrao. A filter in use
    // before the approval is not restored.
    Sentenca_SQL_Atual.clear();
    Atualizar_Lista_de_Solicitacoes(false);
}

void TfrmFI_Solicitacao_Verba::btnReprovaClick()
{
    if (!Registro_Atual())
        return;
    // The permission is tested on the click as well as through the button state, since the button
    // depends only on the signer and the status.
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Aprovar_Solicitacoes_de_Verba, false)) {
        vx::information(QStringLiteral("Usuário atual não tem permissão para reprovar Solicitações de Verba!"));
        return;
    }
    Reprovar_ou_Devolver(Status_SV::Reprovada, QStringLiteral("A Solicitação será reprovada e será enviado um E-mail notificando o solicitante."),
                         QStringLiteral(" foi reprovada por "), QStringLiteral("Reprovada"));
}

void TfrmFI_Solicitacao_Verba::btnDevolverClick()
{
    if (!Registro_Atual())
        return;
    // Returning sets the status back to Aberta, so the author can alter, delete or finalize the
    // request again.
    Reprovar_ou_Devolver(Status_SV::Aberta, QStringLiteral("A Solicitação será Devolvida e será enviado um E-mail notificando o solicitante."),
                         QStringLiteral(" foi devolvida por "), QStringLiteral("Devolvida"));
}

void TfrmFI_Solicitacao_Verba::btnTroca_ResponsavelClick()
{
    // The signer is a field of the header, so it can be changed only while the header is being
    // edited.
    if (!Editando())
        return;
    int responsavel = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Responsavel_Aprovacao"), this,
        [](QWidget &w) { w.setProperty("ID_Grupo_Entidade", kGrupo_Responsaveis_Assinatura); },
        [&](QWidget &w) { responsavel = w.property("Responsavel_Selecionado").toInt(); });
    // Zero means that the picker was closed without a choice; the present signer is kept.
    if (responsavel <= 0)
        return;
    // The id goes into the record being edited and reaches the server only on confirmation. The
    // name has to be set by hand next, because this change moves no record and the edit is bound
    // to no field.
    cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Resp_Assinatura"))->setAsInteger(responsavel);
    edtRespAssinatura->setText(
        Select_Generico_Valor_SFI(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ") + vx::sqlNumber(responsavel))
            .trimmed());
}

void TfrmFI_Solicitacao_Verba::btnMovimentos_SVClick()
{
    if (!Registro_Atual()) {
        vx::information(QStringLiteral("Selecione uma Solicitação de Verba para Visualizar os Movimentos!"));
        return;
    }
    const auto campo = [this](const char *nome) { return cdsFI_Solicitacao_Verba.fieldByName(QString::fromLatin1(nome)); };
    const QString status =
        Select_Generico_Valor_SFI(QStringLiteral("Select Descr_Status_Solicitacao_Verba From FI_Status_Solicitacao_Verba Where ID_Status_Solicitacao_Verba = ")
                                  + vx::sqlNumber(Inteiro("ID_Status_Solicitacao_Verba")))
            .trimmed();
    // Pads on the left to 20 characters so that the amounts line up on the right: 1234.5 becomes
    // "1,234.50", eight characters, preceded by 12 spaces. A null total is shown as zero.
    const auto total = [&](const char *nome) {
        const vx::Field *f = campo(nome);
        return Preencher_Espacos_Esquerda(vx::formatFloat(QStringLiteral("#,###,##0.00"), f->isNull() ? vx::Decimal() : f->asDecimal()), 20);
    };
    // The first text of each pair is the object name of a line edit in the movement window, so the
    // names must stay the same on both sides.
    const QList<std::pair<const char *, QString>> textos = {
        {"edtSolicitacao_Verba", QString::number(Inteiro("ID_Solicitacao_Verba"))},
        {"edtData_de_Previsao", campo("Data_Previsao")->isNull() ? QString() : vx::dateToStr(campo("Data_Previsao")->asDate())},
        {"edtStatus_SV", status},
        {"edtDescricao_Geral_SV", campo("Descr_Geral_SV")->asString().trimmed()},
        {"edtObservacao", campo("Observacao_SV")->asString().trimmed()},
        {"edtValor_Total_Solicitado", total("Valor_Total_Solicitado")},
        {"edtValor_Total_Aprovado", total("Valor_Total_Aprovado")},
        {"edtValor_Total_Pago", total("Valor_Total_Pago")}};
    const int id = int(Inteiro("ID_Solicitacao_Verba"));
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmConsulta_Movimento_SV"), this, [&](QWidget &w) {
        w.setProperty("ID_Solicitacao_Verba_Selecionada", id);
        // A name not found in the window is skipped without a message, leaving that edit as it
        // was.
        for (const auto &[nome, texto] : textos)
            if (auto *e = w.findChild<QLineEdit *>(QString::fromLatin1(nome)))
                e->setText(texto);
    });
}

void TfrmFI_Solicitacao_Verba::dbgSV_ItensDblClick()
{
    // Items belong to a stored header, so nothing opens while the header is being edited or when
    // there is none.
    if (Editando() || !Registro_Atual())
        return;
    const int id = int(Inteiro("ID_Solicitacao_Verba")), autor = int(Inteiro("ID_Resp_Inclusao"));
    // An empty item list sends item 0, so the window can be opened for a request that has no items
    // yet.
    const int item = cdsFI_Solicitacao_Verba_Item.active() && !cdsFI_Solicitacao_Verba_Item.isEmpty()
                         ? int(cdsFI_Solicitacao_Verba_Item.fieldByName(QStringLiteral("ID_Solicitacao_Verba_Item"))->asInteger())
                         : 0;
    const int empresa = ID_Empresa_SV_Solicitada;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Solicitacao_Verba_Item"), this, [&](QWidget &w) {
        w.setProperty("ID_Solicitacao_Verba", id);
        w.setProperty("ID_Solicitacao_Verba_Item", item);
        w.setProperty("ID_Empresa_SV_Item_Solicitada", empresa);
        w.setProperty("ID_Resp_Inclusao", autor);
    });
    // The totals are recalculated only for an open request, and before the reread below, which
    // would otherwise bring back the old figures. The status tested is the one read before the
    // item window opened.
    if (Inteiro("ID_Status_Solicitacao_Verba") == Status_SV::Aberta)
        Executar_Comando(Enviar_Comando_SFI, QStringLiteral("<atualizar_totais_solicitacao_verba>") + Elemento_Comando("id_solicitacao_verba", id)
                                                 + QStringLiteral("</atualizar_totais_solicitacao_verba>"));
    Atualizar_Lista_de_Solicitacoes(false);
}

// Brings everything that depends on the current header into line with it. It can run with no
// record: Inteiro then gives 0 for the ids and the status, and the buttons are all disabled.
void TfrmFI_Solicitacao_Verba::cdsFI_Solicitacao_VerbaAfterScroll()
{
    // Each name is a query of its own, so every move in the list costs two lookups besides the
    // items query.
    const auto nome = [](qint64 entidade) {
        return Select_Generico_Valor_SFI(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ") + vx::sqlNumber(entidade))
            .trimmed();
    };
    edtRep_Inclusao->setText(nome(Inteiro("ID_Resp_Inclusao")));
    edtRespAssinatura->setText(nome(Inteiro("ID_Resp_Assinatura")));
    Abrir_Itens();
    const qint64 usuario = frmMain->Entidade_Atual, status = Inteiro("ID_Status_Solicitacao_Verba");
    const bool registro = Registro_Atual() && !Editando();
    const bool autor = Inteiro("ID_Resp_Inclusao") == usuario, signatario = Inteiro("ID_Resp_Assinatura") == usuario;
    // This one tests Registro_Atual and not "registro", which is false during editing: the signer
    // is changed precisely while the header is being edited.
    btnTroca_Responsavel->setEnabled(Registro_Atual() && autor && status == Status_SV::Aberta);
    btnFinalizar->setEnabled(registro && autor && status == Status_SV::Aberta);
    btnAprova->setEnabled(registro && signatario && status == Status_SV::Finalizada);
    // An approved request can still be reproved or returned by its signer, but not approved twice.
    // For a user who is both author and signer, Aberta enables Finalizar, Finalizada enables the
    // three decisions, and Aprovada only Reprovar and Devolver.
    const bool decide = registro && signatario && (status == Status_SV::Finalizada || status == Status_SV::Aprovada);
    btnReprova->setEnabled(decide);
    btnDevolver->setEnabled(decide);
}

void TfrmFI_Solicitacao_Verba::Atualizar_Lista_de_Solicitacoes(bool Apos_Inclusao)
{
    // A blank statement stands for the default list, which is how callers reset the filter.
    if (Sentenca_SQL_Atual.trimmed().isEmpty())
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Solicitacao_Verba"), Apos_Inclusao);
    cdsFI_Solicitacao_VerbaAfterScroll();
}

// ---- Private routines ----

bool TfrmFI_Solicitacao_Verba::Autor_da_Solicitacao_Aberta(const QString &Mensagem_Status)
{
    // With no record the refusal is silent; the other two refusals show a message.
    if (!Registro_Atual())
        return false;
    // Authorship is tested before the status, so another user gets this message even when the
    // request is already finalized.
    if (Inteiro("ID_Resp_Inclusao") != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode Altera-la !"));
        return false;
    }
    if (Inteiro("ID_Status_Solicitacao_Verba") != Status_SV::Aberta) {
        vx::information(Mensagem_Status);
        return false;
    }
    return true;
}

// The result tells btnAprovaClick whether to go on to the e-mail; Reprovar_ou_Devolver rereads the
// list whatever it is.
bool TfrmFI_Solicitacao_Verba::Alterar_Status(int Status_Novo)
{
    return Mostrar_Recusa_Comando(Executar_Comando(Enviar_Comando_SFI, QStringLiteral("<altera_status_solicitacao_verba>")
                                                                           + Elemento_Comando("id_solicitacao", Inteiro("ID_Solicitacao_Verba"))
                                                                           + Elemento_Comando("status_novo", Status_Novo)
                                                                           + QStringLiteral("</altera_status_solicitacao_verba>")));
}

bool TfrmFI_Solicitacao_Verba::Solicitacao_com_Pagamentos()
{
    const vx::Field *pago = cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Valor_Total_Pago"));
    // Rounded to cents before the comparison, so a residue such as 0.004 counts as unpaid while
    // 0.01 counts as paid. A positive total settles the question without the query below.
    if (!pago->isNull() && pago->asDecimal().round(2).sign() > 0)
        return true;
    // Covers the request that has nothing paid yet but is linked to a movement still not
    // finalized. An empty reply converts to 0 and counts as no link.
    return Select_Generico_Valor_SFI(QStringLiteral("Select Count(*) From FI_Movimento_Item_SV X Inner Join FI_Movimento M On M.ID_Movimento = X.ID_Movimento"
                                                    " Where X.ID_Solicitacao_Verba = %1 and M.ID_Status_Movimento = %2")
                                         .arg(vx::sqlNumber(Inteiro("ID_Solicitacao_Verba")), vx::sqlNumber(vx::domain::Status_Movimento::Nao_Finalizado)))
               .trimmed()
               .toLongLong()
           > 0;
}

// Shared by both refusals, which differ in the new status and the wording. Acao carries its own
// spaces because it sits between the date and the signer's name, as in "05/03/2024 foi reprovada
// por ".
void TfrmFI_Solicitacao_Verba::Reprovar_ou_Devolver(int Status_Novo, const QString &Confirmacao, const QString &Acao, const QString &Feito)
{
    if (!vx::confirm(Confirmacao + QStringLiteral("\r") + QStringLiteral("Confirma a Operação?")))
        return;
    // Told before it is decided: a request the server keeps (paid, or on an open movement) is
    // refused here, before anyone hears it was reproved or returned.
    if (Solicitacao_com_Pagamentos()) {
        vx::information(QStringLiteral("A Solicitação de Verba já possui pagamentos ou está em um Movimento não finalizado e não pode ser Reprovada ou Devolvida!"));
        return;
    }
    const qint64 id = Inteiro("ID_Solicitacao_Verba");
    const QString texto = QStringLiteral("Solicitação de Verba requisitada por ") + edtRep_Inclusao->text() + QStringLiteral(" em ")
                          + Data_Texto(cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Inclusao"))) + Acao + edtRespAssinatura->text()
                          + QStringLiteral(" referente aos itens descritos abaixo: ") + QStringLiteral("\r");
    // If the e-mail is not sent, the routine stops here and the status stays unchanged.
    if (!Enviar_EMail_Solicitacao_Verba(QStringLiteral("Solicitação de Verba Nº %1 ").arg(id) + Feito, texto, false)) {
        vx::information(QStringLiteral("Falha no envio do Email"));
        return;
    }
    Alterar_Status(Status_Novo);
    Atualizar_Lista_de_Solicitacoes(false);
}

// Puts together the text from the current header and its items, lets the user finish it, and sends
// it. Returns false when the draft was not sent, and Processo_Finalizado is true only after the
// sending call. The header and items must already be those of the request concerned.
bool TfrmFI_Solicitacao_Verba::Enviar_EMail_Solicitacao_Verba(const QString &Assunto, const QString &Texto, bool Aprovacao)
{
    Processo_Finalizado = false;
    const int autor = int(Inteiro("ID_Resp_Inclusao")), signatario = int(Inteiro("ID_Resp_Assinatura"));
    const QString quebra = QStringLiteral("\r");
    QString corpo = Texto + quebra + cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Descr_Geral_SV"))->asString().trimmed() + quebra;
    vx::ClientDataSet &itens = cdsFI_Solicitacao_Verba_Item;
    // Starts from the first item because the user may have left the cursor anywhere. The walk
    // moves the grid's own dataset and leaves it past the last item.
    if (itens.active())
        for (itens.first(); !itens.eof(); itens.next())
            corpo += quebra + itens.fieldByName(QStringLiteral("Descr_SV_Item"))->asString().trimmed() + QStringLiteral(" - ")
                     + QStringLiteral("Valor Solicitado R$") + Valor_EMail(itens.fieldByName(QStringLiteral("Valor_Solicitado"))) + QStringLiteral(" ")
                     + QStringLiteral("Valor Aprovado R$") + Valor_EMail(itens.fieldByName(QStringLiteral("Valor_Aprovado"))) + quebra;
    corpo += quebra + quebra + QStringLiteral("Observação: ") + cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Observacao_SV"))->asString().trimmed();

    TEMail_Rascunho rascunho;
    rascunho.Assunto = Assunto;
    rascunho.Assunto_Fixo = true;
    rascunho.Corpo = corpo;
    // Author and signer are proposed as logins separated by a semicolon; below, the same two
    // people are given by id.
    rascunho.Para_Logins = Retornar_Login_Entidade(autor) + QStringLiteral(";") + Retornar_Login_Entidade(signatario);
    rascunho.Sem_Cancelar = true;
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    if (!escrito.Enviado())
        return false;
    QStringList outros{QString::number(autor), QString::number(signatario)};
    // Only an approval adds the company's director in charge, and only when one is found; a result
    // of 0 adds nobody.
    if (Aprovacao)
        if (const int diretoria = Retornar_Responsavel_Diretoria(int(Inteiro("ID_Empresa"))); diretoria > 0)
            outros << QString::number(diretoria);
    // The subject passed in is used again if the draft comes back without one.
    Enviar_EMail_Entidades(escrito.Assunto.isEmpty() ? Assunto : escrito.Assunto, escrito.Texto, false, false, escrito.Destinatarios(outros));
    Processo_Finalizado = true;
    return true;
}

void TfrmFI_Solicitacao_Verba::Abrir_Itens()
{
    // An id given by the opener wins when it is above 0; otherwise the current company and the
    // current header are used.
    const qint64 empresa = ID_Empresa_SV_Solicitada > 0 ? ID_Empresa_SV_Solicitada : frmMain->Empresa_Atual;
    const qint64 solicitacao = ID_Solicitacao_Verba_Solicitada > 0 ? ID_Solicitacao_Verba_Solicitada : Inteiro("ID_Solicitacao_Verba");
    // The dataset is closed before its statement is replaced, as this routine runs again on every
    // header move.
    if (cdsFI_Solicitacao_Verba_Item.active())
        cdsFI_Solicitacao_Verba_Item.close();
    // The left joins keep an item in the list even when its account, cost centre or status has no
    // matching row. The aliases must match the field names declared in the constructor.
    cdsFI_Solicitacao_Verba_Item.setCommandText(
        QStringLiteral("Select I.ID_Solicitacao_Verba_Item, I.Descr_SV_Item, C.Descr_Conta As Desc_Conta, RTrim(G.Descr_Centro_Custo_Grupo) + ' - ' + RTrim(CC.Descricao_CC) As Descricao_CC_Formatado,"
                       " I.Valor_Solicitado, I.Valor_Aprovado, I.Valor_Pago, S.Descr_Status_Sol_Verba_Item, I.ID_Status_Sol_Verba_Item"
                       " From FI_Solicitacao_Verba_Item I"
                       " Left Join FI_Conta C On C.ID_Empresa = I.ID_Empresa and C.ID_Conta = I.ID_Conta"
                       " Left Join PG_Centro_Custo CC On CC.ID_Centro_Custo = I.ID_Centro_Custo"
                       " Left Join PG_Centro_Custo_Grupo G On G.ID_Centro_Custo_Grupo = CC.ID_Centro_Custo_Grupo"
                       " Left Join FI_Status_Solicitacao_Verba_Item S On S.ID_Status_Sol_Verba_Item = I.ID_Status_Sol_Verba_Item"
                       " Where I.ID_Empresa = %1 and I.ID_Solicitacao_Verba = %2 Order By I.ID_Solicitacao_Verba_Item")
            .arg(vx::sqlNumber(empresa), vx::sqlNumber(solicitacao)));
    cdsFI_Solicitacao_Verba_Item.open();
}

// The registered text is the key by which other windows open this one, so it must stay equal to
// the name they pass.
void registerWindows_UfrmFI_Solicitacao_Verba()
{
    vx::registerWindow<TfrmFI_Solicitacao_Verba>(QStringLiteral("TfrmFI_Solicitacao_Verba"));
}
