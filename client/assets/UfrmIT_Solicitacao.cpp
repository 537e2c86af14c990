/*
 * Edits rows of IT_Solicitacao through one client dataset, cdsIT_Solicitacao, with small lookup
 * datasets for types, categories, requesters and IT staff reopened around it. FormShow builds the
 * select, Abrir_Solicitacoes loads it, and Mostrar_Solicitacao redraws the controls that are not
 * bound to a field after each scroll or change of state. Two facts steer the handlers: equipeTI_,
 * read once in the constructor, decides which rows load, which group opens and which checks run; a
 * non-null Data_Solucao marks the request as finalised and closed to change. Confirming copies the
 * priority back to the record, posts it through the base class and, for a new request, offers the
 * mail.
 */
#include "client/assets/UfrmIT_Solicitacao.h"

#include "client/assets/Chamados_Tecnicos.h"
#include "client/assets/Consultas_Ativo_Fixo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

namespace Solicitacao_IT {

const QString kModulo_Solicitacao = QStringLiteral("Geral");
// Keys of ID_IT_Tipo_Solicitacao that Enviar_Notificacao knows. A request of another type has no
// responsible to look up, so no mail is proposed for it.
constexpr int kTipo_Suporte = 1, kTipo_Desenvolvimento = 2;

} // namespace Solicitacao_IT

TfrmIT_Solicitacao::TfrmIT_Solicitacao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using namespace Solicitacao_IT;
    setObjectName(QStringLiteral("frmIT_Solicitacao"));
    setWindowTitle(QStringLiteral("Cadastro de Solicitação"));
    Atalhos_Somente_Habilitados = true;
    // Read before Abrir_Cadastro, since the afterScroll handler set below leads to
    // Mostrar_Solicitacao, which depends on it. It is not read again, so a change of the user's
    // role counts only from the next time the window is created.
    equipeTI_ = Verificar_Responsavel_Desenvolvimento();

    Abrir_Tabela(cdsIT_Tipo_Solicitacao, kModulo_Solicitacao, QStringLiteral("dspIT_Tipo_Solicitacao"), Sentenca_Tipos_Solicitacao());
    // No type is chosen yet, hence 0; Carregar_Listas reopens this list with the key of the chosen
    // type.
    Abrir_Tabela(cdsIT_Tipo_Solicitacao_Item, kModulo_Solicitacao, QStringLiteral("dspIT_Tipo_Solicitacao_Item"),
                 Sentenca_Categorias_Solicitacao(0));
    Abrir_Tabela(cdsSolicitante, kModulo_Solicitacao, QStringLiteral("dspCA_Entidade"), Sentenca_Usuarios_Ativos(frmMain->Entidade_Atual));
    Abrir_Tabela(cdsResponsavel_Atendimento, kModulo_Solicitacao, QStringLiteral("dspCA_Entidade"), Sentenca_Equipe_TI());

    using FT = vx::FieldType;
    auto form = Formulario(cdsIT_Solicitacao);
    auto topo = form.row();
    // The key is declared as a hidden field, and the user sees it in edtCodigo, a plain edit that
    // Mostrar_Solicitacao fills. edtStatus is not bound either: the status is worked out from
    // Data_Solucao and not stored.
    topo.field({"ID_IT_Solicitacao", "Código", FT::AutoInc, 0, vx::ReadOnly | vx::Hidden});
    edtCodigo = topo.layout().field(QStringLiteral("Código"), QStringLiteral("edtCodigo"), new QLineEdit);
    edtStatus = topo.layout().field(QStringLiteral("Status"), QStringLiteral("edtStatus"), new QLineEdit);
    for (QLineEdit *e : {edtCodigo, edtStatus})
        e->setReadOnly(true);
    topo.stretch();

    auto solicitacao = form.group(QStringLiteral("gbSolicitacao"), QStringLiteral("Solicitação"));
    auto s1 = solicitacao.row();
    dblkpTipo = s1.lookup({"ID_IT_Tipo_Solicitacao", "Tipo Solicitação", FT::Integer, 0, vx::Required}, cdsIT_Tipo_Solicitacao,
                          QStringLiteral("ID_IT_Tipo_Solicitacao"), QStringLiteral("Descr_IT_Tipo_Solicitacao"));
    dblkpCategoria = s1.lookup({"ID_IT_Tipo_Solicitacao_Item", "Categoria", FT::Integer, 0, vx::Required}, cdsIT_Tipo_Solicitacao_Item,
                               QStringLiteral("ID_IT_Tipo_Solicitacao_Item"), QStringLiteral("Descr_IT_Tipo_Solicitacao_Item"));
    s1.stretch();
    auto s2 = solicitacao.row();
    dblkpSolicitante = s2.lookup({"ID_Resp_Solicitacao", "Responsável Solicitação", FT::Integer, 0, vx::Required}, cdsSolicitante,
                                 QStringLiteral("ID_Entidade"), QStringLiteral("Descricao_Entidade"));
    dbdeData_Solicitacao = s2.date({"Data_Solicitacao", "Data Solicitação", FT::DateTime});
    s2.stretch();
    dbmDescricao_Solicitacao = solicitacao.memo({"Descr_Problema_ou_Necessidade", "Descrição Solicitação", FT::String, 2000, vx::Required});

    auto solucao = form.group(QStringLiteral("gbSolucao"), QStringLiteral("Solução"));
    auto r1 = solucao.row();
    dbdePrevisao = r1.date({"Previsao_para_Atendimento", "Previsão Atendimento", FT::Date});
    dblkpResponsavel_Atendimento = r1.lookup({"ID_Resp_Solucao", "Responsável Atendimento", FT::Integer}, cdsResponsavel_Atendimento,
                                             QStringLiteral("ID_Entidade"), QStringLiteral("Descricao_Entidade"));
    r1.stretch();
    auto r2 = solucao.row();
    dbdeData_Solucao = r2.date({"Data_Solucao", "Data Solução", FT::DateTime});
    // The hidden field holds the priority, while the combo beside it is not bound to the dataset.
    // Mostrar_Prioridade carries the value from the record to the combo and btnconfirmarClick
    // carries it back, so a new path that posts the record must copy it too.
    r2.field({"Prioridade_para_Atendimento", "Prioridade", FT::Integer, 0, vx::Hidden});
    cbPrioridade = r2.layout().field(QStringLiteral("Prioridade"), QStringLiteral("cbPrioridade"), new QComboBox);
    Preencher_Prioridades(cbPrioridade);
    r2.stretch();
    dbmDescricao_Solucao = solucao.memo({"Descricao_Solucao", "Descrição Solução", FT::String, 2000});
    auto r3 = solucao.row();
    r3.stretch();
    btnFinalizar = r3.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("&Finalizar"), [this] { btnFinalizarClick(); });
    btnFinalizar->setAutoDefault(false);
    form.stretch();
    // The groups are found by object name, so these texts must equal the ones given to form.group
    // above. Mostrar_Solicitacao uses both pointers without a test, so they have to be set before
    // the main dataset opens.
    gbSolicitacao = findChild<QGroupBox *>(QStringLiteral("gbSolicitacao"));
    gbSolucao = findChild<QGroupBox *>(QStringLiteral("gbSolucao"));
    // Both dates are the window's: the request's when it is posted, the solution's on finalising.
    dbdeData_Solicitacao->setEnabled(false);
    dbdeData_Solucao->setEnabled(false);

    // Another type means another set of categories, so the lists are reopened on each change.
    dblkpTipo->onChange = [this] { Carregar_Listas(); };
    // A new request belongs to the user who raises it. This agrees with Carregar_Listas, which
    // offers that user alone as requester while editing.
    cdsIT_Solicitacao.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Resp_Solicitacao"))->setAsInteger(frmMain->Entidade_Atual);
    };
    cdsIT_Solicitacao.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Solicitacao(); };

    // The condition 1 = 0 opens the dataset with its columns but no rows; FormShow loads the real
    // ones once the opener's property is known. The handlers and controls above are already in
    // place at this point.
    Abrir_Cadastro(kModulo_Solicitacao, QStringLiteral("dspIT_Solicitacao"), QStringLiteral("Select *  From IT_Solicitacao  Where 1 = 0"));
    Habilitar_Solicitacao(false);
    Habilitar_Solucao(false);
}

// Shared by FormShow and the search: keeps the select as the current one, then reloads. The
// explicit Mostrar_Solicitacao also serves a result with no rows, where code and status are
// blanked and the solution group is hidden.
void TfrmIT_Solicitacao::Abrir_Solicitacoes(const QString &Sentenca)
{
    Sentenca_SQL_Atual = Sentenca;
    Reabrir_Tabela(cdsIT_Solicitacao, Sentenca);
    Carregar_Listas();
    Mostrar_Solicitacao();
}

void TfrmIT_Solicitacao::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // Has to come before the select is built, which tests the key. When the opener gives no key
    // the member's default of 0 adds no condition.
    vx::takeProperty(this, "ID_Solicitacao_Selecionada", ID_Solicitacao_Selecionada);
    // 1. The IT staff see every request, the others their own.
    QString sql = QStringLiteral("Select *  From IT_Solicitacao  Where 1 = 1");
    // The condition 1 = 1 is always true and lets every filter be appended with "and". For user
    // 12, not of the IT staff, opened on request 345, the select ends in "Where 1 = 1    and
    // ID_Resp_Solicitacao = 12    and ID_IT_Solicitacao = 345" plus the order; if 345 belongs to
    // somebody else, no row comes back.
    if (!equipeTI_)
        sql += QStringLiteral("    and ID_Resp_Solicitacao = ") + vx::sqlNumber(frmMain->Entidade_Atual);
    if (ID_Solicitacao_Selecionada > 0)
        sql += QStringLiteral("    and ID_IT_Solicitacao = ") + vx::sqlNumber(ID_Solicitacao_Selecionada);
    Sentenca_SQL_Padrao = sql + QStringLiteral("  Order By ID_IT_Solicitacao");
    // 2.
    Abrir_Solicitacoes(Sentenca_SQL_Padrao);
    // 3.
    Solicitacao_Incluir = false;
}

// A solution date is the whole test, there being no separate status column in use here. With the
// dataset closed or empty the answer is false, so callers that need a row must test for one
// themselves, as btnFinalizarClick does.
bool TfrmIT_Solicitacao::Finalizada() const
{
    return cdsIT_Solicitacao.active() && !cdsIT_Solicitacao.isEmpty()
           && !cdsIT_Solicitacao.fieldByName(QStringLiteral("Data_Solucao"))->isNull();
}

// Reopens the lists that depend on the current record and on whether it is being edited. It must
// therefore run after the dataset has changed state, which is why the handlers call it, or
// Mostrar_Solicitacao, after the base class method.
void TfrmIT_Solicitacao::Carregar_Listas()
{
    const bool vazia = !cdsIT_Solicitacao.active() || cdsIT_Solicitacao.isEmpty();
    Reabrir_Tabela(cdsIT_Tipo_Solicitacao_Item, Sentenca_Categorias_Solicitacao(int(Chave_Lista_Ativo(dblkpTipo))));
    // Browsing, the request's requester; editing, the user alone.
    int solicitante = frmMain->Entidade_Atual;
    // The list has to contain the record's requester for the lookup to find a name for the stored
    // key. With no row there is no requester, and key 0 is asked for.
    if (!Editando())
        solicitante = vazia ? 0 : int(cdsIT_Solicitacao.fieldByName(QStringLiteral("ID_Resp_Solicitacao"))->asInteger());
    Reabrir_Tabela(cdsSolicitante, QStringLiteral("Select ID_Entidade, Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ")
                                       + vx::sqlNumber(solicitante) + QStringLiteral("  Order By Descricao_Entidade"));
    Reabrir_Tabela(cdsResponsavel_Atendimento, Sentenca_Equipe_TI());
}

// Brings group visibility, status, code, priority and lists into line with the current record. It
// runs on each scroll and at the end of the handlers that change the record or its state, and
// copes with a closed or empty dataset.
void TfrmIT_Solicitacao::Mostrar_Solicitacao()
{
    const bool vazia = !cdsIT_Solicitacao.active() || cdsIT_Solicitacao.isEmpty();
    const bool finalizada = Finalizada();
    // 1. The solution is shown to the IT staff, and to the requester once it is there.
    const bool solucao = !vazia && (finalizada || equipeTI_);
    gbSolucao->setVisible(solucao);
    // With finalised requests excluded, solucao can be true only through equipeTI_, so the button
    // appears to the IT staff on a pending request and to nobody else.
    btnFinalizar->setVisible(solucao && !finalizada);
    // 2.
    edtStatus->setText(vazia ? QString() : finalizada ? QStringLiteral("Atendida") : QStringLiteral("Pendente"));
    Mostrar_Prioridade(cbPrioridade, vazia ? 0 : int(cdsIT_Solicitacao.fieldByName(QStringLiteral("Prioridade_para_Atendimento"))->asInteger()));
    edtCodigo->setText(vazia ? QString() : cdsIT_Solicitacao.fieldByName(QStringLiteral("ID_IT_Solicitacao"))->asString());
    // 3.
    Carregar_Listas();
}

// Opens or closes the request's own controls. The request date is left out because it stays
// disabled from the constructor on. In Qt a child of a disabled group is disabled too, so
// btnIncluirClick and btnAlterarClick set the group as well.
void TfrmIT_Solicitacao::Habilitar_Solicitacao(bool Sim)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dblkpTipo, dblkpSolicitante, dblkpCategoria, dbmDescricao_Solicitacao})
        w->setEnabled(Sim);
}

// These flags do more than block typing: btnconfirmarClick makes each of the IT staff's checks
// only while the matching control is enabled. Closing the controls before those checks would skip
// them.
void TfrmIT_Solicitacao::Habilitar_Solucao(bool Sim)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dbdePrevisao, dblkpResponsavel_Atendimento, cbPrioridade, dbmDescricao_Solucao})
        w->setEnabled(Sim);
}

void TfrmIT_Solicitacao::btnIncluirClick()
{
    Habilitar_Solicitacao(true);
    // Stays true over failed or refused confirms, until the request is posted or cancelled, and
    // tells btnconfirmarClick that a mail is due.
    Solicitacao_Incluir = true;
    TfrmPadraoCadastro::btnIncluirClick();
    // An earlier change by the IT staff may have left the whole group disabled, which would keep
    // its controls closed in spite of Habilitar_Solicitacao(true).
    gbSolicitacao->setEnabled(true);
    Mostrar_Prioridade(cbPrioridade, 0);
    // After the base call the dataset is being edited, so the requester list now holds the current
    // user alone.
    Carregar_Listas();
}

void TfrmIT_Solicitacao::btnAlterarClick()
{
    if (!cdsIT_Solicitacao.active() || cdsIT_Solicitacao.isEmpty())
        return;
    // 1.
    if (Finalizada()) {
        vx::information(QStringLiteral("Impossível Alterar Solicitações Finalizadas"));
        return;
    }
    // 2. The IT staff answer, the requester changes his request.
    gbSolicitacao->setEnabled(!equipeTI_);
    // Just one side opens: for the IT staff the request is closed and the solution open, for a
    // requester the reverse.
    Habilitar_Solicitacao(!equipeTI_);
    gbSolucao->setEnabled(equipeTI_);
    Habilitar_Solucao(equipeTI_);
    // 3.
    TfrmPadraoCadastro::btnAlterarClick();
    // Comes after the base call so that the lists are loaded for the editing state.
    Mostrar_Solicitacao();
}

// Checks, completes and posts the record being edited. A failed check returns early and leaves
// everything open for correction. If the final question is answered no, the record keeps the
// values set here, and the isNull test in step 4 preserves the first request date when the user
// confirms again.
void TfrmIT_Solicitacao::btnconfirmarClick()
{
    if (!Editando())
        return;
    // The checks below read mostly the dataset's fields and not the editors, so this comes first.
    Gravar_Controle_Atual();
    vx::ClientDataSet &cds = cdsIT_Solicitacao;
    // Text made of spaces alone counts as empty.
    const auto vazio = [&](const char *campo) { return cds.fieldByName(QString::fromLatin1(campo))->asString().trimmed().isEmpty(); };
    // 1. Each of the IT staff's checks while its field is open to them.
    if (equipeTI_) {
        // When one of the IT staff raises a new request the solution controls are closed, so these
        // four checks are passed over; they apply once the request is opened for an answer.
        if (dbmDescricao_Solucao->isEnabled() && vazio("Descricao_Solucao")) {
            vx::information(QStringLiteral("Obrigatório informar a Descrição da Solução"));
            return;
        }
        if (dbdePrevisao->isEnabled() && vazio("Previsao_para_Atendimento")) {
            vx::information(QStringLiteral("Obrigatório informar a Previsão de Atendimento"));
            return;
        }
        // A key of 0 or less is taken as nothing chosen, here and for the type and priority.
        if (dblkpResponsavel_Atendimento->isEnabled() && Chave_Lista_Ativo(dblkpResponsavel_Atendimento) <= 0) {
            vx::information(QStringLiteral("Obrigatório informar o Responsável do Atendimento"));
            return;
        }
        if (cbPrioridade->isEnabled() && Prioridade_Escolhida(cbPrioridade) <= 0) {
            vx::information(QStringLiteral("Obrigatório informar a prioridade do atendimento"));
            return;
        }
    } else {
        // 2.
        if (vazio("Descr_Problema_ou_Necessidade")) {
            vx::information(QStringLiteral("Obrigatório informar a Descrição da Solicitação"));
            return;
        }
        if (Chave_Lista_Ativo(dblkpTipo) <= 0) {
            vx::information(QStringLiteral("Obrigatório informar o Tipo da Solicitação"));
            return;
        }
    }
    // 3.
    if (const int prioridade = Prioridade_Escolhida(cbPrioridade); prioridade > 0)
        cds.fieldByName(QStringLiteral("Prioridade_para_Atendimento"))->setAsInteger(prioridade);
    // 4.
    if (cds.state() == vx::DataSetState::Insert && cds.fieldByName(QStringLiteral("Data_Solicitacao"))->isNull())
        cds.fieldByName(QStringLiteral("Data_Solicitacao"))->setAsDateTime(vx::now());
    // 5.
    if (vx::confirm(QStringLiteral("Confirma os dados informados? "))) {
        TfrmPadraoCadastro::btnconfirmarClick();
        // The mail comes only after a successful post, so giving it up does not undo the request.
        // If the post fails the flag stays set and the next confirm can still notify; once
        // cleared, later changes to the same request send nothing.
        if (Atualizacao_OK && Solicitacao_Incluir) {
            Enviar_Notificacao();
            Solicitacao_Incluir = false;
        }
    }
    // 6.
    Habilitar_Solucao(false);
    // Still editing after step 5, for instance when the question was answered no: the request
    // controls keep their state so that the user can go on.
    if (!Editando())
        Habilitar_Solicitacao(false);
    Mostrar_Solicitacao();
}

// Finalising is a change with the solution date filled in, so it reuses btnAlterarClick and
// btnconfirmarClick together with their checks and the second question.
void TfrmIT_Solicitacao::btnFinalizarClick()
{
    if (!Finalizada() && cdsIT_Solicitacao.active() && !cdsIT_Solicitacao.isEmpty()
        && vx::confirm(QStringLiteral("Confirma a finalização da Solicitação ? "))) {
        btnAlterarClick();
        // btnAlterarClick can return without entering editing, and the date must not be written
        // then.
        if (!Editando())
            return;
        // Set between the two calls on purpose: earlier, btnAlterarClick would see a finalised
        // request and refuse it; later, the date would miss the post.
        cdsIT_Solicitacao.fieldByName(QStringLiteral("Data_Solucao"))->setAsDateTime(vx::now());
        btnconfirmarClick();
    }
}

// Finalised requests are kept. After the base method the window is redrawn for whichever row is
// now current, or for none.
void TfrmIT_Solicitacao::btnExcluirClick()
{
    if (Finalizada()) {
        vx::information(QStringLiteral("Impossível excluir Solicitações Finalizadas"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    Mostrar_Solicitacao();
}

void TfrmIT_Solicitacao::btnCancelarClick()
{
    // A cancelled new request is no longer one to notify.
    Solicitacao_Incluir = false;
    TfrmPadraoCadastro::btnCancelarClick();
    // Both parts closed again, the request's type, requester and category and the priority among them.
    Habilitar_Solicitacao(false);
    Habilitar_Solucao(false);
    // By now the base class has ended the edit, so the requester list is taken from the record
    // again.
    Mostrar_Solicitacao();
}

void TfrmIT_Solicitacao::btnFiltrarClick()
{
    QString sql;
    // The search window leaves its select as a property in its done, and the callback copies it
    // into sql by reference; the test below relies on the callback having run when open returns. A
    // search closed without filtering yields an empty text and the current list stays. The select
    // is run as it comes, so the limit to a user's own requests has to be in it already.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmIT_Solicitacao_Procura"), this, {},
                                        [&](QWidget &w) { sql = w.property("sSQL_Retorno").toString(); });
    if (!sql.trimmed().isEmpty())
        Abrir_Solicitacoes(sql);
}

// Proposes a mail about the request just posted, reading its values from the current record. Each
// early return leaves the request saved and only the mail unsent.
void TfrmIT_Solicitacao::Enviar_Notificacao()
{
    using namespace Solicitacao_IT;
    vx::ClientDataSet &cds = cdsIT_Solicitacao;
    const int tipo = int(cds.fieldByName(QStringLiteral("ID_IT_Tipo_Solicitacao"))->asInteger());
    // 1.
    const QString solicitante = Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed();
    const QString descricaoTipo =
        Select_Generico_Valor_Geral(QStringLiteral("Select Descr_IT_Tipo_Solicitacao  From IT_Tipo_Solicitacao  Where ID_IT_Tipo_Solicitacao = ")
                                    + vx::sqlNumber(tipo))
            .trimmed();
    // 4. Support requests to the support responsible, development ones to the development responsible.
    const char *coluna = tipo == kTipo_Suporte ? "ID_RespSist_Suporte" : tipo == kTipo_Desenvolvimento ? "ID_RespSist_Desenv" : nullptr;
    // The column name comes from the fixed texts above and the responsible's key from the
    // company's parameter row. Type 1 reads ID_RespSist_Suporte; type 3 has no column, so no query
    // runs and the result is 0. A blank or non-numeric parameter also becomes 0.
    const int destinatario =
        coluna ? int(vx::strToIntDef(Select_Generico_Valor_Geral(QStringLiteral("Select %1  From PG_Parametro  Where ID_Empresa = %2")
                                                                     .arg(QLatin1String(coluna), vx::sqlNumber(frmMain->Empresa_Atual)))
                                         .trimmed(),
                                     0))
               : 0;
    // Cleared ahead of the returns below, so it is true only when the last line of this method has
    // been reached.
    Processo_Envio_Email_Finalizado = false;
    if (destinatario <= 0)
        return; // no IT responsible to propose: no mail
    // 2, 3, 5.
    TEMail_Rascunho rascunho;
    rascunho.Assunto = descricaoTipo + QStringLiteral(" cadastrada por ") + solicitante;
    rascunho.Assunto_Fixo = true;
    // The request date is already filled in, since btnconfirmarClick sets it on a new record
    // before posting.
    rascunho.Corpo = QStringLiteral("Data Solicitação : ") + vx::dateTimeToStr(cds.fieldByName(QStringLiteral("Data_Solicitacao"))->asDateTime())
                     + QStringLiteral("\r\r") + QStringLiteral("Solicitação : ")
                     + cds.fieldByName(QStringLiteral("Descr_Problema_ou_Necessidade"))->asString().trimmed();
    rascunho.Para_Logins = Retornar_Login_Entidade(destinatario);
    rascunho.Mais_Destinatarios = true;
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    // 7.
    if (!escrito.Enviado())
        return;
    // 6. The responsible, the sender for his blind copy, then those added under "Para ->" and "Cc ->".
    QStringList ids{QString::number(destinatario)};
    // With responsible 7, sender 12 asking for his copy, 20 added under "Para ->" and 31 under "Cc
    // ->", ids becomes 7, 12, 20, 31.
    if (escrito.Copia_Oculta_Marcada)
        ids << QString::number(frmMain->Entidade_Atual);
    ids << escrito.IDs_Para << escrito.IDs_Com_Copia;
    // If the user's version has no subject, the one proposed in the draft is used.
    Enviar_EMail_Entidades(escrito.Assunto.isEmpty() ? rascunho.Assunto : escrito.Assunto, escrito.Texto, false, false, ids);
    Processo_Envio_Email_Finalizado = true;
}

// The results are written as properties before the base class closes the window, because an opener
// going through the registry sees it as a plain QWidget and cannot read its members.
void TfrmIT_Solicitacao::done(int result)
{
    setProperty("Solicitacao_Incluir", Solicitacao_Incluir);
    setProperty("Processo_Envio_Email_Finalizado", Processo_Envio_Email_Finalizado);
    TfrmPadraoCadastro::done(result);
}

// The pending list opens this window by the same text, so both have to change together.
void registerWindows_UfrmIT_Solicitacao()
{
    vx::registerWindow<TfrmIT_Solicitacao>(QStringLiteral("TfrmIT_Solicitacao"));
}
