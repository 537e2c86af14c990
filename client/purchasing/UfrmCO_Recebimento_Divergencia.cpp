/*
 * Shows the recorded divergences of one receipt and lets the user release the receipt or return
 * it. The opener passes the receipt's number, the first show loads its row, and from then on both
 * buttons work on the loaded row instead of the number passed. Each decision is confirmed by the
 * user and sent to the server by one shared routine, which shows a refusal. The two differ in the
 * order of the e-mail: a release is mailed after the server has accepted it, while a return needs
 * its e-mail written first. The window closes after an accepted decision and stays open after a
 * refusal.
 */
#include "client/purchasing/UfrmCO_Recebimento_Divergencia.h"

#include "client/purchasing/Notificacao_Contrato.h"
#include "client/purchasing/Recebimento_HTML.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLabel>
#include <QPushButton>

TfrmCO_Recebimento_Divergencia::TfrmCO_Recebimento_Divergencia(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Recebimento_Divergencia"));
    setWindowTitle(QStringLiteral("Detalhamento das Divergências do Recebimento"));
    using FT = vx::FieldType;
    vx::ClientDataSet &ds = cdsCO_Recebimento_Divergencia;
    vx::declareFields(ds, {{"ID_Recebimento", "Recebimento", FT::Integer}, {"Descricao_Divergencia", "Divergências", FT::Memo}});
    // Only the connection and the provider are set here; no row is read until the window is shown,
    // because the receipt's number is not known yet.
    ds.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento_Divergencia"));
    dsCO_Recebimento_Divergencia.setDataSet(&ds);
    // Together with the read-only memo this keeps the divergence text for display only: typing
    // cannot put the dataset into editing.
    dsCO_Recebimento_Divergencia.setAutoEdit(false);

    vx::FormBuilder form(this);
    lblID_Recebimento = form.field<QLabel>(QStringLiteral("Recebimento: "), QStringLiteral("lblID_Recebimento"));
    dbmDescricao_Divergencia = form.field(QStringLiteral("Divergências"), QStringLiteral("dbmDescricao_Divergencia"),
                                          new vx::DBMemo(&dsCO_Recebimento_Divergencia, QStringLiteral("Descricao_Divergencia")));
    dbmDescricao_Divergencia->setReadOnly(true);
    dbmDescricao_Divergencia->setMinimumSize(640, 260);
    auto botoes = form.row();
    botoes.stretch();
    btnLiberar = botoes.button(QStringLiteral("btnLiberar"), QStringLiteral("&Liberar"), [this] { btnLiberarClick(); });
    vx::setHint(btnLiberar, QStringLiteral("Liberar o AR em Divergência"));
    btnDevolver_AR = botoes.button(QStringLiteral("btnDevolver_AR"), QStringLiteral("&Devolver AR"), [this] { btnDevolver_ARClick(); });
    vx::setHint(btnDevolver_AR, QStringLiteral("Devolver o AR em Divergência"));
}

void TfrmCO_Recebimento_Divergencia::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window becomes visible again, for instance after being
    // hidden; the flag keeps the load to the first one.
    if (Mostrado_)
        return;
    Mostrado_ = true;
    // The number is taken here and not in the constructor because the opener can set the property
    // only once the window exists.
    vx::takeProperty(this, "ID_Recebimento", ID_Recebimento);
    vx::guarded([this] {
        Reabrir_Tabela(cdsCO_Recebimento_Divergencia,
                       QStringLiteral("Select *  From CO_Recebimento_Divergencia  Where ID_Recebimento = ") + vx::sqlNumber(ID_Recebimento));
        // The label takes the number from the row found, so it stays blank when the receipt has no
        // divergence recorded.
        const int recebimento = Recebimento_Atual();
        lblID_Recebimento->setText(recebimento > 0 ? QString::number(recebimento) : QString());
    });
}

// Gives 0 while the dataset is closed or empty. Both buttons stop on 0, so a window without a row
// can send nothing.
int TfrmCO_Recebimento_Divergencia::Recebimento_Atual() const
{
    const vx::ClientDataSet &ds = cdsCO_Recebimento_Divergencia;
    return ds.active() && !ds.isEmpty() ? int(ds.fieldByName(QStringLiteral("ID_Recebimento"))->asInteger()) : 0;
}

// Reads the current row without testing that there is one; callers get here only after
// Recebimento_Atual() has given a positive number.
QString TfrmCO_Recebimento_Divergencia::Divergencia_Atual() const
{
    return cdsCO_Recebimento_Divergencia.fieldByName(QStringLiteral("Descricao_Divergencia"))->asString();
}

// The decision goes to the server with the receipt's own company; a refusal is shown.
bool TfrmCO_Recebimento_Divergencia::Decidir(const char *Comando, int ID_Empresa_Recebimento, int ID_Terceiro_Recebimento)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QString::fromLatin1(Comando));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recebimento"), QString::number(Recebimento_Atual()));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa_atual"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa_recebimento"), QString::number(ID_Empresa_Recebimento));
    // A negative supplier means the command has no such element: the release passes -1 and leaves
    // it out, the return passes the receipt's supplier. A supplier of 0 is still sent.
    if (ID_Terceiro_Recebimento >= 0)
        Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro_recebimento"), QString::number(ID_Terceiro_Recebimento));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCO, comando);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return false;
    }
    return true;
}

void TfrmCO_Recebimento_Divergencia::btnLiberarClick()
{
    const int recebimento = Recebimento_Atual();
    if (recebimento <= 0 || !vx::confirm(QStringLiteral("Confirma a Liberação da Divergência?")))
        return;
    // The receipt's company is read from its header because it may differ from the current one,
    // and the command carries both.
    const int empresa = vx::strToIntDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select ID_Empresa  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(recebimento)).trimmed(),
        0);
    if (!Decidir("liberar_recebimento_divergente", empresa, -1))
        return;
    // Only receipts with lots tied to orders are announced. The release already stands at this
    // point, so whatever happens to the e-mail does not undo it, and the window closes either way.
    if (Verificar_Recebimento_com_Lotes_de_Pedido(recebimento)) {
        // The recipients are the logins listed in the current company's parameters, turned into
        // entity ids for the mail routine.
        const QString logins = Select_Generico_Valor_SCO(QStringLiteral("Select Email_Informativo_Entr_Normal  From CO_Parametro  Where ID_Empresa = ")
                                                         + vx::sqlNumber(frmMain->Empresa_Atual));
        // The body is the divergence text followed by the receipt itself as HTML, which is why the
        // line breaks between them are tags.
        Enviar_EMail_Entidades(QStringLiteral("Recebimento nº %1 - Aprovado com Divergência").arg(recebimento),
                               Divergencia_Atual() + QStringLiteral("<br/><br/>") + Montar_HTML_do_Recebimento(recebimento), false, true,
                               Converter_Logins_em_IDs_Entidade(logins));
    }
    close();
}

void TfrmCO_Recebimento_Divergencia::btnDevolver_ARClick()
{
    const int recebimento = Recebimento_Atual();
    if (recebimento <= 0 || !vx::confirm(QStringLiteral("Confirma o Cancelamento da Divergência?")))
        return;
    const Vetor_Dinamico_Padrao dados = Select_Generico_Linha_SCO(
        QStringLiteral("Select ID_Empresa, ID_Terceiro  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(recebimento));
    // The row may come back empty if the receipt is not found; the size tests keep the reads
    // within it and leave 0 for what is missing.
    const int empresa = dados.size() > 0 ? vx::strToIntDef(dados.at(0).trimmed(), 0) : 0;
    const int terceiro = dados.size() > 1 ? vx::strToIntDef(dados.at(1).trimmed(), 0) : 0;
    // Only an accepted return closes the window. Recusada adds no message because Decidir has
    // already shown the server's text, while an unsent e-mail has had no explanation yet and gets
    // one here.
    switch (Enviar_EMail_Devolucao_AR(empresa, terceiro)) {
    case Devolucao::EMail_Nao_Enviado:
        vx::information(QStringLiteral("AR com Divergência não foi devolvido, pois houve falha no processo de Envio de E-Mail"));
        return;
    case Devolucao::Recusada:
        return;
    case Devolucao::Efetuada:
        close();
        return;
    }
}

// The e-mail is written first; the return goes to the server once the user sends it, and the
// e-mail leaves only when the server took the receipt back.
TfrmCO_Recebimento_Divergencia::Devolucao TfrmCO_Recebimento_Divergencia::Enviar_EMail_Devolucao_AR(int ID_Empresa_Recebimento, int ID_Terceiro_Recebimento)
{
    const int recebimento = Recebimento_Atual();
    const QString ar = Preencher_Zeros_Esquerda(QString::number(recebimento), 6);
    const QString cr = QStringLiteral("\r"), crlf = QStringLiteral("\r\n");
    // The e-mail is addressed to the entity recorded on the receipt as responsible for its
    // modification, not to the user who returns it; the latter is named in the body.
    const int responsavel = vx::strToIntDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select ID_Resp_Modificacao_Receb  From CO_Recebimento  Where ID_Recebimento = ") + vx::sqlNumber(recebimento))
            .trimmed(),
        0);
    TEMail_Rascunho rascunho;
    rascunho.Assunto = QStringLiteral("AR ") + ar + QStringLiteral(" ") + QStringLiteral("com Divergência devolvido");
    rascunho.Corpo = QStringLiteral("Empresa : ") + frmMain->Nome_Empresa_Atual + cr + cr + QStringLiteral("AR : ") + ar + crlf
                     + QStringLiteral("Devolvido por : ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual) + cr + cr
                     + QStringLiteral("Terceiro : ") + Retornar_Nome_Fantasia_Terceiro(ID_Terceiro_Recebimento).trimmed() + crlf
                     + Divergencia_Atual().trimmed();
    rascunho.Para_Logins = Retornar_Login_Entidade(responsavel).trimmed();
    rascunho.Assunto_Fixo = true;
    rascunho.Quebra = crlf;
    // The command runs inside the notification, between the user's sending and the e-mail's
    // leaving, and its result decides whether the e-mail goes. No value means the user never sent
    // it, so the server was not asked; false means the server refused.
    const std::optional<bool> devolvido = Notificar_Decisao_Recebimento(this, rascunho, responsavel, [&] {
        return Decidir("efetuar_devolucao_recebimento_em_divergencia", ID_Empresa_Recebimento, ID_Terceiro_Recebimento);
    });
    if (!devolvido)
        return Devolucao::EMail_Nao_Enviado;
    return *devolvido ? Devolucao::Efetuada : Devolucao::Recusada;
}

// Puts the window in the registry under its class name, so that other windows can open it by that
// text without including its header. It has to run before the first such opening.
void registerWindows_UfrmCO_Recebimento_Divergencia()
{
    vx::registerWindow<TfrmCO_Recebimento_Divergencia>(QStringLiteral("TfrmCO_Recebimento_Divergencia"));
}
