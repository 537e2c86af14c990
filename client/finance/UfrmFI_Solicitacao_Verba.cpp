#include "client/finance/UfrmFI_Solicitacao_Verba.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomElement>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Status_SV = vx::domain::Status_Solicitacao_Verba;

} // namespace

TfrmFI_Solicitacao_Verba::TfrmFI_Solicitacao_Verba(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Solicitacao_Verba"));
    setWindowTitle(QStringLiteral("Cadastro de Solicitação de Verba"));
    Atalhos_Somente_Habilitados = true;

    using FT = vx::FieldType;
    auto form = Formulario(cdsFI_Solicitacao_Verba);
    form.edit({"ID_Solicitacao_Verba", "Solicitação", FT::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    form.date({"Data_Previsao", "Data de Previsão", FT::Date, 0, vx::Required});
    dbedtDescr_Geral_SV = form.edit({"Descr_Geral_SV", "Descrição Geral", FT::String, 50, vx::Required});
    form.field({"ID_Status_Solicitacao_Verba", "Status", FT::Integer, 0, vx::Required | vx::Hidden});
    auto responsaveis = form.row();
    edtRep_Inclusao = responsaveis.layout().add(QStringLiteral("edtRep_Inclusao"), new QLineEdit, QStringLiteral("Responsável pela Inclusão"));
    edtRep_Inclusao->setReadOnly(true);
    edtRespAssinatura =
        responsaveis.layout().add(QStringLiteral("edtRespAssinatura"), new QLineEdit, QStringLiteral("Responsável pela Assinatura"));
    edtRespAssinatura->setReadOnly(true);
    responsaveis.stretch();
    form.field({"ID_Resp_Inclusao", "Responsável pela Inclusão", FT::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Resp_Assinatura", "Responsável pela Assinatura", FT::Integer, 0, vx::Hidden});
    form.date({"Data_Inclusao", "Data de Inclusão", FT::DateTime, 0, vx::Required})->setReadOnly(true);
    form.date({"Data_Assinatura", "Data de Assinatura", FT::DateTime})->setReadOnly(true);
    form.edit({"Observacao_SV", "Observação", FT::String, 100});
    for (const auto &[nome, rotulo] : {std::pair{"Valor_Total_Solicitado", "Total Solicitado"}, std::pair{"Valor_Total_Aprovado", "Total Aprovado"},
                                       std::pair{"Valor_Total_Pago", "Total Pago"}})
        form.edit({nome, rotulo, FT::BCD, 0, vx::ReadOnly})->setReadOnly(true);
    auto acoes = form.row();
    btnFinalizar = acoes.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    btnAprova = acoes.layout().button(QStringLiteral("btnAprova"), QStringLiteral("Aprovar"), [this] { btnAprovaClick(); });
    btnAprova->setToolTip(QStringLiteral("Aprovar"));
    acoes.stretch();
    form.stretch();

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
        cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Resp_Assinatura"))->setAsInteger(superior > 0 ? superior : autor);
        cdsFI_Solicitacao_VerbaAfterScroll();
        btnFinalizar->setEnabled(false);
        dbedtDescr_Geral_SV->setFocus();
    };
    cdsFI_Solicitacao_Verba.afterScroll = [this](vx::ClientDataSet &) { cdsFI_Solicitacao_VerbaAfterScroll(); };
    cdsFI_Solicitacao_Verba.afterOpen = [this](vx::ClientDataSet &) { cdsFI_Solicitacao_VerbaAfterScroll(); };
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual), usuario = vx::sqlNumber(frmMain->Entidade_Atual);
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba"),
                   QStringLiteral("Select * From FI_Solicitacao_Verba Where ID_Empresa = %1"
                                  " and ((ID_Resp_Inclusao = %2 and ID_Status_Solicitacao_Verba = %3)"
                                  " or (ID_Resp_Assinatura = %2 and ID_Status_Solicitacao_Verba = %4))"
                                  " Order By ID_Solicitacao_Verba")
                       .arg(empresa, usuario, vx::sqlNumber(Status_SV::Aberta), vx::sqlNumber(Status_SV::Finalizada)));
}

qint64 TfrmFI_Solicitacao_Verba::Inteiro(const char *Nome) const
{
    const vx::Field *f = cdsFI_Solicitacao_Verba.fieldByName(QString::fromLatin1(Nome));
    return Registro_Atual() && !f->isNull() ? f->asInteger() : qint64(0);
}

bool TfrmFI_Solicitacao_Verba::Registro_Atual() const
{
    return cdsFI_Solicitacao_Verba.active() && !cdsFI_Solicitacao_Verba.isEmpty();
}

// ---- Handlers ----

void TfrmFI_Solicitacao_Verba::FormShow()
{
    vx::takeProperty(this, "ID_Solicitacao_Verba_Solicitada", ID_Solicitacao_Verba_Solicitada);
    vx::takeProperty(this, "ID_Empresa_SV_Solicitada", ID_Empresa_SV_Solicitada);
    // Opened on one request: that request alone, whatever its status or people.
    if (ID_Solicitacao_Verba_Solicitada > 0) {
        Sentenca_SQL_Atual = QStringLiteral("Select * From FI_Solicitacao_Verba Where ID_Empresa = %1 and ID_Solicitacao_Verba = %2")
                                 .arg(vx::sqlNumber(ID_Empresa_SV_Solicitada), vx::sqlNumber(ID_Solicitacao_Verba_Solicitada));
        Atualizar_Lista_de_Solicitacoes(false);
    }
    TfrmPadraoCadastro::FormShow();
    cdsFI_Solicitacao_VerbaAfterScroll();
}

void TfrmFI_Solicitacao_Verba::btnAlterarClick()
{
    if (!Autor_da_Solicitacao_Aberta(QStringLiteral("Somente Solicitações de Verba Não Finalizadas podem ser Alteradas !!!")))
        return;
    TfrmPadraoCadastro::btnAlterarClick();
    if (Editando())
        btnFinalizar->setEnabled(false);
}

void TfrmFI_Solicitacao_Verba::btnExcluirClick()
{
    if (!Autor_da_Solicitacao_Aberta(QStringLiteral("Somente Solicitações de Verba não finalizadas podem ser excluídas !!!")))
        return;
    TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmFI_Solicitacao_Verba::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    if (!Editando())
        cdsFI_Solicitacao_VerbaAfterScroll();
}

void TfrmFI_Solicitacao_Verba::btnconfirmarClick()
{
    if (!Gravar_Controle_Atual())
        return;
    const vx::Field *previsao = cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Previsao"));
    if (!previsao->isNull() && previsao->asDate() < vx::today()) {
        vx::information(QStringLiteral("Data de Previsão informada não pode ser menor que a data atual!"));
        return;
    }
    const bool inclusao = cdsFI_Solicitacao_Verba.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    if (inclusao)
        Atualizar_Lista_de_Solicitacoes(true);
    else
        cdsFI_Solicitacao_VerbaAfterScroll();
}

void TfrmFI_Solicitacao_Verba::btnFinalizarClick()
{
    if (!Registro_Atual() || !vx::confirm(QStringLiteral("Deseja realmente finalizar esta Solicitação de Verba?")))
        return;
    btnFinalizar->setEnabled(false);
    const Resposta_Comando resposta = Executar_Comando(
        Enviar_Comando_SFI, QStringLiteral("<finaliza_solicitacao_verba>") + Elemento_Comando("id_solicitacao", Inteiro("ID_Solicitacao_Verba"))
                                + Elemento_Comando("status_novo", Status_SV::Finalizada) + QStringLiteral("</finaliza_solicitacao_verba>"));
    // Any reply is a refusal; its text is in "mensagem_erro".
    if (!resposta.Texto.trimmed().isEmpty()) {
        const QString erro = resposta.Xml.elementsByTagName(QStringLiteral("mensagem_erro")).item(0).toElement().text().trimmed();
        vx::information(erro.isEmpty() ? resposta.Texto : erro);
        cdsFI_Solicitacao_VerbaAfterScroll();
        return;
    }
    Atualizar_Lista_de_Solicitacoes(false);
}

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
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmAltera_Vlrs_Solicitacao_Verba"), this, [id](QWidget &w) { w.setProperty("ID_Solicitacao", int(id)); },
        [&](QWidget &w) { executar = w.property("Flag_de_Execucao").toBool(); });
    if (!executar)
        return;
    Alterar_Status(Status_SV::Aprovada);
    // The approved request alone, so that its signature date is read back.
    Sentenca_SQL_Atual = QStringLiteral("Select * From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = ") + vx::sqlNumber(id);
    Atualizar_Lista_de_Solicitacoes(false);
}

void TfrmFI_Solicitacao_Verba::cdsFI_Solicitacao_VerbaAfterScroll()
{
    const auto nome = [](qint64 entidade) {
        return Select_Generico_Valor_SFI(QStringLiteral("Select Descricao_Entidade From CA_Entidade Where ID_Entidade = ") + vx::sqlNumber(entidade))
            .trimmed();
    };
    edtRep_Inclusao->setText(nome(Inteiro("ID_Resp_Inclusao")));
    edtRespAssinatura->setText(nome(Inteiro("ID_Resp_Assinatura")));
    const qint64 usuario = frmMain->Entidade_Atual, status = Inteiro("ID_Status_Solicitacao_Verba");
    const bool registro = Registro_Atual() && !Editando();
    btnFinalizar->setEnabled(registro && Inteiro("ID_Resp_Inclusao") == usuario && status == Status_SV::Aberta);
    btnAprova->setEnabled(registro && Inteiro("ID_Resp_Assinatura") == usuario && status == Status_SV::Finalizada);
}

void TfrmFI_Solicitacao_Verba::Atualizar_Lista_de_Solicitacoes(bool Apos_Inclusao)
{
    if (Sentenca_SQL_Atual.trimmed().isEmpty())
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Solicitacao_Verba"), Apos_Inclusao);
    cdsFI_Solicitacao_VerbaAfterScroll();
}

// ---- Private routines ----

bool TfrmFI_Solicitacao_Verba::Autor_da_Solicitacao_Aberta(const QString &Mensagem_Status)
{
    if (!Registro_Atual())
        return false;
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

// The reply is not read: the refreshed list shows what the server made of it.
void TfrmFI_Solicitacao_Verba::Alterar_Status(int Status_Novo)
{
    Executar_Comando(Enviar_Comando_SFI, QStringLiteral("<altera_status_solicitacao_verba>")
                                             + Elemento_Comando("id_solicitacao", Inteiro("ID_Solicitacao_Verba"))
                                             + Elemento_Comando("status_novo", Status_Novo) + QStringLiteral("</altera_status_solicitacao_verba>"));
}

void registerWindows_UfrmFI_Solicitacao_Verba()
{
    vx::registerWindow<TfrmFI_Solicitacao_Verba>(QStringLiteral("TfrmFI_Solicitacao_Verba"));
}
