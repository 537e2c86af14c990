/*
 * Drives a credit analysis request of one CNPJ root from its inclusion to the final decision. The
 * first show derives the root from the third party's number and loads its analyses; afterwards
 * moves, edits and reloads lead to Redesenhar_Analise, which closes the controls and reopens those
 * that the row's status, the user's rights and the dataset state allow. Field edits are saved
 * through the base window, while a change of stage goes to the server as an XML command followed
 * by a reload. Aberto_ and Redesenhando_ hold redraws back before the root is known and while rows
 * are being replaced.
 */
#include "client/registers/UfrmPG_Terceiro_Analise_Credito.h"

#include "client/registers/Anexos_Analise_Credito.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/registers/UfrmPG_Terceiro_Credito_InfComercial.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Decimal.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace {

const QString kCR = QStringLiteral("\r");
const QString kConfirma_Aprovacao = QStringLiteral("Confirma a Aprovação?");
const QString kConfirma_Reprovacao = QStringLiteral("Confirma a Reprovação?");
// Asked by the triage and management returns, which send the request back to its author. The
// returns from credit analysis and from the final approval pass no question to Decidir.
const QString kConfirma_Devolucao = QStringLiteral("A Solicitação voltará para o Status de Não Finalizada.\rConfirma a Operação?");
// Ends with a space because Notificar appends the analysis number directly. A non-empty subject
// prefix is also what makes Decidir open the mail window.
const QString kAssunto_Devolucao = QStringLiteral("Devolução de Análise de Crédito N° ");

// Heights of the analysis note alone in its box and beside the restricted note.
constexpr int kAltura_Observacao_Inteira = 120;
// Two notes of 56 pixels take 112, within the 120 that one note takes alone, so showing the
// restricted note adds little more than its caption to the box's height.
constexpr int kAltura_Observacao_Reduzida = 56;

// A number the server gave as text: empty counts as 0; a sum of binary floats may come with
// more decimals than money has.
vx::Decimal Valor_Texto(const QString &Texto)
{
    // Goes through the shared converter first, so the parsing below works on the converter's text
    // and not on the raw server text.
    const QVariant valor = Converter_Texto_em_Variant(Texto);
    const QString t = valor.toString();
    // The exact decimal path is tried first: a parsed 1234.5678 comes back as 1234.57 without
    // passing through a binary float.
    if (const std::optional<vx::Decimal> d = vx::Decimal::tryParse(t))
        return d->round(2);
    // Fallback for text that Decimal does not parse but Qt reads as a double. Text that neither
    // reads becomes 0, so callers get a number for whatever the server returned.
    bool ok = false;
    const double numero = t.toDouble(&ok);
    return ok ? vx::Decimal::fromDouble(numero, 2) : vx::Decimal(0);
}

// Makes an edit that is tied to no field: the redraw writes its text and the user can neither type
// in it nor reach it with Tab. Names, dates and the status description use it because the row
// holds only ids and raw timestamps.
QLineEdit *Campo_Exibicao(vx::FormBuilder &layout, const QString &Rotulo, const QString &Nome)
{
    auto *edit = layout.field<QLineEdit>(Rotulo, Nome);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

// Creates the fields first, then the controls bound to them, then the dataset hooks, and opens the
// dataset last. The hooks use the controls, so they must not be set before those exist. The root
// is still unknown here; FormShow loads the real list.
TfrmPG_Terceiro_Analise_Credito::TfrmPG_Terceiro_Analise_Credito(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Analise_Credito"));
    setWindowTitle(QStringLiteral("Cadastro de Análise de Crédito Terceiro"));
    resize(900, 640);
    Atalhos_Somente_Habilitados = true;

    using vx::FieldType;
    auto form = Formulario(cdsPG_Terceiro_Analise_Credito);
    // Shared setup of the money fields: 18 digits with 2 decimals, shown with thousands
    // separators, so 1234.5 is displayed with two decimal places.
    const auto valor = [&](const char *nome, const char *rotulo) {
        vx::Field *f = form.field({nome, rotulo, FieldType::BCD});
        f->setPrecision(18, 2);
        f->setDisplayFormat(QStringLiteral("#,##0.00"));
        return f;
    };
    // The dataset's fields in the table's order; the boxes below lay them out.
    vx::Field *numero = form.field({"ID_Terceiro_Credito", "N°", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"Raiz_do_CNPJ", "Raiz do CNPJ", FieldType::FixedString, 8});
    form.field({"ID_Status_Terceiro_Credito", "Status", FieldType::Integer});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FieldType::Integer});
    vx::Field *dataInclusao = form.field({"Data_Inclusao", "Data Inclusão:", FieldType::DateTime});
    vx::Field *limiteAtual = valor("Limite_Atual", "Limite Atual:");
    vx::Field *limiteSeguradora = valor("Limite_Atual_Seguradora", "Limite Atual Seguradora:");
    vx::Field *seguradoraNegado =
        form.field({"Limite_Atual_Seguradora_Negado", "Negado pela Seguradora:", FieldType::FixedString, 1});
    vx::Field *limiteDiretoria = valor("Limite_Atual_Diretoria", "Limite Atual Diretoria:");
    vx::Field *limiteTomado = valor("Limite_Atual_Tomado", "Limite Tomado:");
    vx::Field *limiteSolicitado = valor("Limite_Solicitado", "Limite Solicitado:");
    form.field({"ID_Resp_Aprov_Triagem", "Resp. Triagem", FieldType::Integer});
    form.field({"Data_Aprov_Triagem", "Data Triagem", FieldType::DateTime});
    form.field({"ID_Resp_Aprov_Gerencia", "Resp. Gerência", FieldType::Integer});
    form.field({"Data_Aprov_Gerencia", "Data Gerência", FieldType::DateTime});
    vx::Field *novoLimite = valor("Novo_Limite", "Novo Limite:");
    vx::Field *novoSeguradora = valor("Novo_Limite_Seguradora", "Novo Limite Seguradora:");
    vx::Field *novoNegado = form.field({"Novo_Limite_Seguradora_Negado", "Negado pela Seguradora:", FieldType::FixedString, 1});
    vx::Field *novoDiretoria = valor("Novo_Limite_Diretoria", "Novo Limite Diretoria:");
    vx::Field *desbloquearVenda = form.field({"Desbloquear_Cliente_Venda", "Desbloquear Venda:", FieldType::FixedString, 1});
    vx::Field *desbloquearProducao = form.field({"Desbloquear_Cliente_Producao", "Desbloquear Produção:", FieldType::FixedString, 1});
    vx::Field *observacao = form.field({"Observacao_Analise_Credito", "Observação da Análise de Crédito", FieldType::String, 300});
    form.field({"ID_Resp_Analise_Credito", "Resp. Análise de Crédito", FieldType::Integer});
    form.field({"Data_Conclusao_Analise_Credito", "Data Conclusão Análise", FieldType::DateTime});
    vx::Field *tipo = form.field({"Tipo_de_Analise_Credito", "Tipo de Análise:", FieldType::String, 30});
    // Hidden as a field, yet it still gets a memo below. Limpar_Controles_Analise hides that memo
    // on each redraw and Habilitar_Controles_Analise shows it to holders of right 166 or 167.
    vx::Field *restrita = form.field({"Obs_Restrita_Analise_Credito", "Para Diretoria:", FieldType::String, 300, vx::Hidden});
    form.field({"ID_Resp_Aprov_Final", "Resp. Aprovação Final", FieldType::Integer});
    form.field({"Data_Aprovacao_Final", "Data Aprovação Final", FieldType::DateTime});
    vx::Field *bloqueadoVenda = form.field({"Bloqueado_Venda_Atual", "Bloqueado Venda:", FieldType::FixedString, 1});
    vx::Field *bloqueadoProducao = form.field({"Bloqueado_Producao_Atual", "Bloqueado Produção:", FieldType::FixedString, 1});

    // Header: the request and the customer's situation when it was made (never typed).
    auto cabecalho = form.group(QStringLiteral("grpCabecalho"), QStringLiteral("Solicitação"));
    grpCabecalho = static_cast<QGroupBox *>(cabecalho.layout().container());
    auto linha1 = cabecalho.row();
    linha1.edit(numero);
    dbcbTipo_de_Analise_Credito = linha1.control(tipo, QStringLiteral("dbcb"), new vx::DBComboBox);
    // The same list is passed for both arguments, so what the user picks is also what is stored.
    // The longest entry has 29 characters and the field takes 30; a longer new type needs a wider
    // field.
    const QStringList tipos = {QStringLiteral("Cliente Novo"), QStringLiteral("Revisão"), QStringLiteral("Liberação de Cadastro Inativo")};
    dbcbTipo_de_Analise_Credito->setItems(tipos, tipos);
    vx::DBEdit *data = linha1.edit(dataInclusao);
    data->setReadOnly(true);
    data->setFocusPolicy(Qt::NoFocus);
    auto linha2 = cabecalho.row();
    edtStatus = Campo_Exibicao(linha2.layout(), QStringLiteral("Status:"), QStringLiteral("edtStatus"));
    edtResp_Inclusao = Campo_Exibicao(linha2.layout(), QStringLiteral("Resp. Inclusão:"), QStringLiteral("edtResp_Inclusao"));
    auto linha3 = cabecalho.row();
    // Gathers the controls of the snapshot that Carregar_Situacao_Atual_Cliente fills on insert,
    // so that one loop can lock them together.
    QList<QWidget *> instantaneo;
    instantaneo << linha3.calc(limiteAtual) << linha3.calc(limiteDiretoria) << linha3.calc(limiteTomado);
    auto linha4 = cabecalho.row();
    instantaneo << linha4.calc(limiteSeguradora) << linha4.yesNo(seguradoraNegado);
    dbcbBloqueado_Venda_Atual = linha4.yesNo(bloqueadoVenda);
    dbcbBloqueado_Producao_Atual = linha4.yesNo(bloqueadoProducao);
    instantaneo << dbcbBloqueado_Venda_Atual << dbcbBloqueado_Producao_Atual;
    for (QWidget *w : instantaneo) {
        // Line edits become read-only, which keeps their figures readable; the yes/no controls are
        // disabled instead. These locks are set once and hold even when the redraw enables the
        // whole header group.
        if (auto *calc = qobject_cast<QLineEdit *>(w))
            calc->setReadOnly(true);
        else
            w->setEnabled(false);
        w->setFocusPolicy(Qt::NoFocus);
    }
    auto linha5 = cabecalho.row();
    // Kept out of the locked list because the user types this one. It has its own enabled state,
    // switched by the redraw apart from its group.
    dbcalcLimite_Solicitado = linha5.calc(limiteSolicitado);
    linha5.stretch();

    // The people of each step, their decisions and their buttons.
    auto responsaveis = form.group(QStringLiteral("grpResponsaveis"), QStringLiteral("Responsáveis"));
    grpResponsaveis = static_cast<QGroupBox *>(responsaveis.layout().container());
    auto &r = responsaveis.layout();
    auto triagem = r.row();
    edtResp_Aprov_Triagem = Campo_Exibicao(triagem, QStringLiteral("Triagem:"), QStringLiteral("edtResp_Aprov_Triagem"));
    edtData_Aprov_Triagem = Campo_Exibicao(triagem, QStringLiteral("Data:"), QStringLiteral("edtData_Aprov_Triagem"));
    // The step buttons sit in one group that is enabled as a whole, so at status 2 the management
    // buttons are enabled too. What separates the steps is the check at the top of each click
    // handler, which must stay there.
    btnAprovar_Triagem = triagem.button(QStringLiteral("btnAprovar_Triagem"), QStringLiteral("Aprovar"), [this] { btnAprovar_TriagemClick(); });
    btnReprovar_Triagem =
        triagem.button(QStringLiteral("btnReprovar_Triagem"), QStringLiteral("Reprovar"), [this] { btnReprovar_TriagemClick(); });
    btnDevolver_Triagem = triagem.button(QStringLiteral("btnDevolver_Triagem"), QStringLiteral("Devolver ao Emitente"),
                                         [this] { btnDevolver_TriagemClick(); });
    auto gerencia = r.row();
    edtResp_Aprov_Gerencia = Campo_Exibicao(gerencia, QStringLiteral("Gerência:"), QStringLiteral("edtResp_Aprov_Gerencia"));
    btnResp_Aprov_Gerencia =
        gerencia.button(QStringLiteral("btnResp_Aprov_Gerencia"), QStringLiteral("..."), [this] { btnResp_Aprov_GerenciaClick(); });
    btnResp_Aprov_Gerencia->setAccessibleName(QStringLiteral("Responsável pela Aprovação no Nível Gerencial"));
    edtData_Aprov_Gerencia = Campo_Exibicao(gerencia, QStringLiteral("Data:"), QStringLiteral("edtData_Aprov_Gerencia"));
    btnAprovar_Gerencia =
        gerencia.button(QStringLiteral("btnAprovar_Gerencia"), QStringLiteral("Aprovar"), [this] { btnAprovar_GerenciaClick(); });
    btnReprovar_Gerencia =
        gerencia.button(QStringLiteral("btnReprovar_Gerencia"), QStringLiteral("Reprovar"), [this] { btnReprovar_GerenciaClick(); });
    btnDevolver_Gerencia = gerencia.button(QStringLiteral("btnDevolver_Gerencia"), QStringLiteral("Devolver ao Emitente"),
                                           [this] { btnDevolver_GerenciaClick(); });
    auto credito = r.row();
    edtResp_Analise_Credito = Campo_Exibicao(credito, QStringLiteral("Análise de Crédito:"), QStringLiteral("edtResp_Analise_Credito"));
    edtData_Conclusao_Analise_Credito =
        Campo_Exibicao(credito, QStringLiteral("Data:"), QStringLiteral("edtData_Conclusao_Analise_Credito"));
    btnDevolver_Credito = credito.button(QStringLiteral("btnDevolver_Credito"), QStringLiteral("Devolver ao Emitente"),
                                         [this] { btnDevolver_CreditoClick(); });
    auto final = r.row();
    edtResp_Aprov_Final = Campo_Exibicao(final, QStringLiteral("Aprovação Final:"), QStringLiteral("edtResp_Aprov_Final"));
    edtData_Aprovacao_Final = Campo_Exibicao(final, QStringLiteral("Data:"), QStringLiteral("edtData_Aprovacao_Final"));

    // The credit analysis: its notes and the situation it proposes.
    auto analise = form.row();
    auto observacoes = analise.group(QStringLiteral("grpObservacoes"), QStringLiteral("Observações"));
    grpObservacoes = static_cast<QGroupBox *>(observacoes.layout().container());
    dbmObservacao_Analise_Credito = observacoes.memo(observacao);
    dbmObs_Restrita_Analise_Credito = observacoes.memo(restrita);
    lblObs_Restrita = vx::captionLabel(dbmObs_Restrita_Analise_Credito);
    auto situacao = analise.group(QStringLiteral("grpSituacao_Apos_Analise"), QStringLiteral("Situação Após Análise"));
    grpSituacao_Apos_Analise = static_cast<QGroupBox *>(situacao.layout().container());
    situacao.calc(novoLimite);
    situacao.calc(novoSeguradora);
    situacao.yesNo(novoNegado);
    situacao.calc(novoDiretoria);
    situacao.yesNo(desbloquearVenda);
    situacao.yesNo(desbloquearProducao);

    auto botoes = form.layout().row();
    btnFinalizar = botoes.button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    btnConcluir_Analise =
        botoes.button(QStringLiteral("btnConcluir_Analise"), QStringLiteral("Concluir Análise"), [this] { btnConcluir_AnaliseClick(); });
    btnAprovar_Final = botoes.button(QStringLiteral("btnAprovar_Final"), QStringLiteral("Aprovar"), [this] { btnAprovar_FinalClick(); });
    btnReprovar_Final = botoes.button(QStringLiteral("btnReprovar_Final"), QStringLiteral("Reprovar"), [this] { btnReprovar_FinalClick(); });
    btnDevolver_Final = botoes.button(QStringLiteral("btnDevolver_Final"), QStringLiteral("Devolver"), [this] { btnDevolver_FinalClick(); });
    btnInformacoes_Comerciais = botoes.button(QStringLiteral("btnInformacoes_Comerciais"), QStringLiteral("Informações Comerciais"),
                                              [this] { btnInformacoes_ComerciaisClick(); });
    botoes.stretch();

    // The attachment box; its panel of files covers the window while the pages and the
    // toolbar are hidden.
    Anexos = new TAnexos_Analise_Credito(this, {pcPadrao, Too_padrao});
    // Callbacks rather than values: the third party is read from a property only in FormShow, and
    // the current analysis changes with each move, so the panel must ask at the moment of use.
    Anexos->ID_Terceiro = [this] { return ID_Terceiro; };
    Anexos->ID_Terceiro_Credito = [this] { return Analise_Atual(); };
    Anexos->Navegando = [this] { return Navegando(); };
    form.layout().add(QStringLiteral("grpAnexos"), static_cast<QWidget *>(Anexos), QStringLiteral("Anexos"));
    if (auto *principal = qobject_cast<QBoxLayout *>(layout()))
        principal->addWidget(Anexos->pnlEscolha_Anexo);
    form.stretch();

    // A new row must carry the root, its author and status 1 before anything is drawn or saved.
    // Habilitar_Controles_Analise, btnFinalizarClick and the date stamp in btnconfirmarClick all
    // depend on these values.
    cdsPG_Terceiro_Analise_Credito.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Raiz_do_CNPJ"))->setAsString(Raiz_CNPJ);
        ds.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
        ds.fieldByName(QStringLiteral("ID_Status_Terceiro_Credito"))->setAsInteger(1);
    };
    // Moving to another row changes the status and perhaps the author, so everything that depends
    // on them is drawn again.
    cdsPG_Terceiro_Analise_Credito.afterScroll = [this](vx::ClientDataSet &) { Redesenhar_Analise(); };
    cdsPG_Terceiro_Analise_Credito.afterOpen = [this](vx::ClientDataSet &) { Redesenhar_Analise(); };
    btnFiltrar->hide();
    // Opens the dataset with a select on number 0, because no root is known yet. The afterOpen
    // hook fires here, but Redesenhar_Analise returns at once as Aberto_ is still false.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Analise_Credito"),
                   QStringLiteral("Select * From PG_Terceiro_Credito Where ID_Terceiro_Credito = 0"));
}

// The dataset outlives this body and its hooks capture the window. Without clearing them, a scroll
// or open during the teardown could redraw controls that are being destroyed.
TfrmPG_Terceiro_Analise_Credito::~TfrmPG_Terceiro_Analise_Credito()
{
    cdsPG_Terceiro_Analise_Credito.afterScroll = nullptr;
    cdsPG_Terceiro_Analise_Credito.afterOpen = nullptr;
}

// ---- Opening ----

void TfrmPG_Terceiro_Analise_Credito::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    if (Aberto_)
        return;
    // Set before the list is loaded, since Redesenhar_Analise ignores calls while it is false and
    // the first drawing would be lost.
    Aberto_ = true;
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    // The first eight characters of the CNPJ/CPF identify the root, so 12345678000100 gives
    // 12345678 and branches with the same root share their analyses. The download path and the
    // select below are built from it, so it must come first.
    Raiz_CNPJ = Retornar_CNPJ_CPF_Terceiro(ID_Terceiro).left(8);
    Caminho_Download = Caminho_Download_Anexos(Raiz_CNPJ);
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From PG_Terceiro_Credito A  Where A.Raiz_do_CNPJ = ") + vx::sqlText(Raiz_CNPJ)
                          + QStringLiteral(" Order by ID_Terceiro_Credito");
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Atualizar_Lista_Analises(true);
}

// Overridden to do nothing: the list is fixed by the root or by the author, and the filter button
// is hidden in the constructor. Even a call that reaches the handler cannot replace the select.
void TfrmPG_Terceiro_Analise_Credito::btnFiltrarClick()
{
}

// Reopens the current select and draws once at the end. With Ir_Para_Ultimo it ends on the last
// row, which is the highest number because the selects order by it; otherwise it returns to the
// analysis that was current before.
void TfrmPG_Terceiro_Analise_Credito::Atualizar_Lista_Analises(bool Ir_Para_Ultimo)
{
    // Read before the reopening, which loses the current row. It is 0 when there was none, and
    // then no search is made.
    const int analise = Analise_Atual();
    {
        // Reopening and moving would each fire a hook and redraw. The inner block matters: the
        // flag must be restored before the explicit redraw below, which would otherwise return
        // without drawing.
        QScopedValueRollback<bool> suspenso(Redesenhando_, true);
        Reabrir_Tabela(cdsPG_Terceiro_Analise_Credito, Sentenca_SQL_Atual);
        if (Ir_Para_Ultimo)
            cdsPG_Terceiro_Analise_Credito.last();
        else if (analise > 0)
            cdsPG_Terceiro_Analise_Credito.locate(QStringLiteral("ID_Terceiro_Credito"), vx::Value(qint64(analise)));
    }
    // Also covers an empty result, where the controls must be cleared and closed although there is
    // no row to move to.
    Redesenhar_Analise();
}

// ---- Redrawing ----

void TfrmPG_Terceiro_Analise_Credito::Redesenhar_Analise()
{
    // Nothing to draw before the window knows its root.
    if (Redesenhando_ || !Aberto_)
        return;
    // Blocks re-entry, because an action inside the redraw that moved or reopened the dataset
    // would call this method again through the hooks.
    QScopedValueRollback<bool> redesenhando(Redesenhando_, true);
    Limpar_Controles_Analise();
    Habilitar_Controles_Analise();
    Anexos->Carregar_Tipos_Anexos_Inseridos();

    vx::ClientDataSet &ds = cdsPG_Terceiro_Analise_Credito;
    // Without a row the fields are not read and the texts stay empty as the clearing left them.
    const bool registro = ds.active() && !ds.isEmpty();
    if (registro && Status() > 0)
        edtStatus->setText(Select_Generico_Valor_Geral(
            QStringLiteral("Select Descr_Status_Terceiro_Credito  From PG_Status_Terceiro_Credito  Where ID_Status_Terceiro_Credito = ")
            + vx::sqlNumber(Status())));
    // Pairs each person's field with its display edit. An id that is null or 0 means that the step
    // has no one yet, and its name stays blank without a query.
    const std::pair<const char *, QLineEdit *> nomes[] = {
        {"ID_Resp_Inclusao", edtResp_Inclusao},          {"ID_Resp_Aprov_Triagem", edtResp_Aprov_Triagem},
        {"ID_Resp_Aprov_Gerencia", edtResp_Aprov_Gerencia}, {"ID_Resp_Analise_Credito", edtResp_Analise_Credito},
        {"ID_Resp_Aprov_Final", edtResp_Aprov_Final}};
    for (const auto &[campo, edit] : nomes)
        if (registro && Inteiro(campo) > 0)
            edit->setText(Retornar_Descricao_Entidade(Inteiro(campo)));
    // The same pairing for the step dates; a null date leaves its edit blank.
    const std::pair<const char *, QLineEdit *> datas[] = {{"Data_Aprov_Triagem", edtData_Aprov_Triagem},
                                                          {"Data_Aprov_Gerencia", edtData_Aprov_Gerencia},
                                                          {"Data_Conclusao_Analise_Credito", edtData_Conclusao_Analise_Credito},
                                                          {"Data_Aprovacao_Final", edtData_Aprovacao_Final}};
    for (const auto &[campo, edit] : datas)
        if (registro && !Campo(campo)->isNull())
            edit->setText(Campo(campo)->asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));

    // The block flags of the snapshot were not taken in the first half of 2015.
    const QDate inclusao = registro && !Campo("Data_Inclusao")->isNull() ? Campo("Data_Inclusao")->asDate() : QDate();
    // An inclusion on 30/06/2015 hides both flags, while 01/07/2015 and 31/12/2014 show them. A
    // row without a date, such as a new one, gives an invalid date and shows them as well.
    const bool mostrar = !(inclusao.isValid() && inclusao.year() == 2015 && inclusao.month() < 7);
    for (QWidget *w : {static_cast<QWidget *>(dbcbBloqueado_Venda_Atual), static_cast<QWidget *>(dbcbBloqueado_Producao_Atual)}) {
        w->setVisible(mostrar);
        // The caption is a separate label, so it must follow its control or it would stand alone
        // beside an empty space.
        if (QLabel *rotulo = vx::captionLabel(w))
            rotulo->setVisible(mostrar);
    }
}

// Sets the closed state from which Habilitar_Controles_Analise starts. That method only opens
// things, so a control it can show or enable must be closed here, or it would stay open after a
// move to a row that does not allow it.
void TfrmPG_Terceiro_Analise_Credito::Limpar_Controles_Analise()
{
    for (QGroupBox *g : {grpCabecalho, grpResponsaveis, grpObservacoes, grpSituacao_Apos_Analise})
        g->setEnabled(false);
    for (QLineEdit *e : {edtResp_Inclusao, edtStatus, edtResp_Aprov_Triagem, edtResp_Aprov_Gerencia, edtResp_Analise_Credito,
                         edtResp_Aprov_Final, edtData_Aprov_Triagem, edtData_Aprov_Gerencia, edtData_Conclusao_Analise_Credito,
                         edtData_Aprovacao_Final})
        e->clear();
    for (QPushButton *b : {btnFinalizar, btnConcluir_Analise, btnAprovar_Final, btnReprovar_Final, btnDevolver_Final})
        b->hide();
    btnInformacoes_Comerciais->setEnabled(false);
    // Disabled on its own, not only through the header group: the header is also enabled while the
    // author merely browses a request not yet finalized, and the limit must stay closed then.
    dbcalcLimite_Solicitado->setEnabled(false);
    dbmObs_Restrita_Analise_Credito->hide();
    lblObs_Restrita->hide();
    dbmObservacao_Analise_Credito->setFixedHeight(kAltura_Observacao_Inteira);
}

// Opens what the user may do with the row, judged by its status: 1 is still with its author, 2
// awaits triage, 3 the chosen manager, 4 the credit analysis and 8 the final approver. The first
// matching case returns, so at most one stage is open. Other statuses open no stage and leave the
// row to be read.
void TfrmPG_Terceiro_Analise_Credito::Habilitar_Controles_Analise()
{
    const int usuario = frmMain->Entidade_Atual;
    const vx::DataSetState estado = cdsPG_Terceiro_Analise_Credito.state();
    const bool inserindo = Editando() && estado == vx::DataSetState::Insert;
    const bool alterando = Editando() && estado == vx::DataSetState::Edit;
    const bool registro = cdsPG_Terceiro_Analise_Credito.active() && !cdsPG_Terceiro_Analise_Credito.isEmpty();
    // Status 0 stands for no row and matches none of the cases below.
    const int status = registro ? Status() : 0;
    const bool incluinte = registro && Inteiro("ID_Resp_Inclusao") == usuario;
    const bool analista = Possui(166);

    // Independent of the status: holders of right 166 or 167 see the restricted note and reach the
    // commercial information at any stage. The ordinary note shrinks to make room.
    if (analista || Possui(167)) {
        lblObs_Restrita->show();
        dbmObs_Restrita_Analise_Credito->show();
        dbmObservacao_Analise_Credito->setFixedHeight(kAltura_Observacao_Reduzida);
        dbmObs_Restrita_Analise_Credito->setFixedHeight(kAltura_Observacao_Reduzida);
        btnInformacoes_Comerciais->setEnabled(true);
    }
    // Insertion is tested before the check for a row, so the groups open for a new request even in
    // an empty list. An existing request opens for editing only to its author, and only at status
    // 1.
    if (inserindo || (alterando && status == 1 && incluinte)) {
        grpCabecalho->setEnabled(true);
        grpResponsaveis->setEnabled(true);
        dbcalcLimite_Solicitado->setEnabled(true);
        return;
    }
    if (!registro)
        return;
    // Browsing shows the finalize button to the author alone; the limit stays disabled until the
    // row is put in edit.
    if (Navegando() && status == 1 && incluinte) {
        grpCabecalho->setEnabled(true);
        btnFinalizar->show();
        return;
    }
    if (Navegando() && status == 2 && Possui(165)) {
        grpResponsaveis->setEnabled(true);
        return;
    }
    // Here the permission is the person and not a right: only the manager recorded in the row can
    // decide.
    if (Navegando() && status == 3 && Inteiro("ID_Resp_Aprov_Gerencia") == usuario) {
        grpResponsaveis->setEnabled(true);
        return;
    }
    // Status 4 has two cases. In edit the analyst gets the notes and the proposed situation; while
    // browsing, the return and conclude buttons. Concluding thus works on saved values, not on
    // ones still being typed.
    if (alterando && status == 4 && analista) {
        grpObservacoes->setEnabled(true);
        grpSituacao_Apos_Analise->setEnabled(true);
        return;
    }
    if (Navegando() && status == 4 && analista) {
        grpResponsaveis->setEnabled(true);
        btnConcluir_Analise->show();
        return;
    }
    // The status is tested first, so the query on the final approver is made only for rows that
    // wait for one.
    if (status == 8 && Verificar_Aprovador_Final_Credito()) {
        btnAprovar_Final->show();
        btnReprovar_Final->show();
        btnDevolver_Final->show();
    }
}

// ---- Including, editing, deleting, confirming ----

void TfrmPG_Terceiro_Analise_Credito::btnIncluirClick()
{
    const QString abertas = Select_Generico_Valor_Geral(
        QStringLiteral("Select Count(*)  From PG_Terceiro_Credito  Where Raiz_do_CNPJ = ") + vx::sqlText(Raiz_CNPJ)
        + QStringLiteral("   and ID_Status_Terceiro_Credito not in (9, 6, 10, 7)"));
    if (abertas.trimmed().toLongLong() > 0) {
        vx::information(QStringLiteral("Já existe uma Análise de Crédito em Aberto para este Terceiro. Verifique!"));
        return;
    }
    {
        // Keeps the hooks from drawing a half-filled row. The base call starts the insert, then
        // the snapshot is written into the new row, and a single redraw follows once the flag is
        // restored.
        QScopedValueRollback<bool> suspenso(Redesenhando_, true);
        TfrmPadraoCadastro::btnIncluirClick();
        Carregar_Situacao_Atual_Cliente();
    }
    Redesenhar_Analise();
    dbcbTipo_de_Analise_Credito->setFocus();
}

// Copies the customer's limits and block flags into the new row, so the request keeps the
// situation it was made in even if the customer's record changes later. It writes fields, so the
// dataset must already be inserting.
void TfrmPG_Terceiro_Analise_Credito::Carregar_Situacao_Atual_Cliente()
{
    // One record of the root, always the same one: the lowest third party.
    const Vetor_Dinamico_Padrao limites = Select_Generico_Linha_Geral(
        QStringLiteral("Select Top 1 Limite_de_Credito, Limite_de_Credito_Diretoria, Limite_de_Credito_Seguradora,"
                       " Limite_de_Credito_Seguradora_Negado, Bloqueado_Venda, Bloqueado_Producao"
                       "  From PG_Terceiro  Where SUBSTRING(CNPJ_CPF, 1, 8) = ")
        + vx::sqlText(Raiz_CNPJ) + QStringLiteral("  Order by ID_Terceiro"));
    // The positions follow the column order of the select; a change there must be repeated in the
    // indexes. A root with no third party returns no full line, and these fields are then left as
    // they are.
    if (limites.size() >= 6) {
        Campo("Limite_Atual")->setAsDecimal(Valor_Texto(limites[0]));
        Campo("Limite_Atual_Diretoria")->setAsDecimal(Valor_Texto(limites[1]));
        Campo("Limite_Atual_Seguradora")->setAsDecimal(Valor_Texto(limites[2]));
        Campo("Limite_Atual_Seguradora_Negado")->setAsString(limites[3]);
        Campo("Bloqueado_Venda_Atual")->setAsString(limites[4]);
        Campo("Bloqueado_Producao_Atual")->setAsString(limites[5]);
    }
    // The amount in use is stored in no column but computed, as of today, over all third parties
    // of the root, unlike the limits above, which come from a single record.
    Campo("Limite_Atual_Tomado")->setAsDecimal(Valor_Texto(Select_Generico_Valor_Geral(Sentenca_Limite_Tomado(Raiz_CNPJ, vx::today()))));
}

// Builds one select that returns A + B + C - D. In C an item sold by quantity counts what is still
// to deliver, with IPI: 100 ordered, 40 delivered, price 2.50 and 10% give 60 x 2.50 x 1.10 =
// 165.00. Each part turns an empty sum into 0, since one null would make the whole result null.
// The date is passed as yyyyMMdd text, and both values are inserted in a single arg call, so the
// inserted text is not searched for markers again.
QString TfrmPG_Terceiro_Analise_Credito::Sentenca_Limite_Tomado(const QString &Raiz, const QDate &Hoje)
{
    // A: overdue titles; B: titles to fall due; C: deliveries still to be invoiced, by quantity
    // or by the pieces the expeditions have not released; D: credit notices.
    return QStringLiteral(
               "Select (Select IsNull(Sum(IsNull(T.Titulo_Saldo, 0) + IsNull(T.Juros_Saldo, 0) + IsNull(T.Multa_Saldo, 0)), 0)"
               "  From FI_Titulo T, PG_Terceiro P"
               "  Where P.ID_Terceiro = T.ID_Terceiro    and T.ID_Especie_Titulo in (1, 2, 3, 8)    and T.Data_Vencimento < %2"
               "    and T.ID_Status_Titulo = 1    and IsNull(T.Titulo_Saldo, 0) + IsNull(T.Juros_Saldo, 0) + IsNull(T.Multa_Saldo, 0) > 0"
               "    and SUBSTRING(P.CNPJ_CPF, 1, 8) = %1)"
               " + (Select IsNull(Sum(IsNull(T.Titulo_Saldo, 0) + IsNull(T.Juros_Saldo, 0) + IsNull(T.Multa_Saldo, 0)), 0)"
               "  From FI_Titulo T, PG_Terceiro P"
               "  Where P.ID_Terceiro = T.ID_Terceiro    and T.ID_Especie_Titulo in (1, 2, 3, 8)    and T.Data_Vencimento >= %2"
               "    and T.ID_Status_Titulo = 1    and IsNull(T.Titulo_Saldo, 0) + IsNull(T.Juros_Saldo, 0) + IsNull(T.Multa_Saldo, 0) > 0"
               "    and SUBSTRING(P.CNPJ_CPF, 1, 8) = %1)"
               " + (Select IsNull(Sum(Case When I.Faturamento_por_Pecas = 'N'"
               "      Then (IsNull(E.Quantidade_Pedida_Item_PV, 0) - IsNull(E.Quantidade_Atendida_Item_PV, 0))"
               "           * I.Valor_Unitario_Item_PV * (1 + IsNull(I.Aliquota_IPI_Item_PV, 0) / 100)"
               "      Else (I.Qtde_Pecas_Item_PV - IsNull((Select Sum(X.Qtde_Pecas_Liberada)  From PR_Expedicao X"
               "                                         Where X.ID_Empresa = V.ID_Empresa    and X.ID_Pedido_Venda = E.ID_Pedido_Venda"
               "                                           and X.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item"
               "                                           and X.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV"
               "                                           and X.ID_Status_Expedicao in (2)), 0))"
               "           * I.Valor_Unitario_Item_PV * (1 + IsNull(I.Aliquota_IPI_Item_PV, 0) / 100) End), 0)"
               "  From VD_Pedido_Item_Entrega E, VD_Pedido_Item I, VD_Pedido V, PG_Terceiro P"
               "  Where I.ID_Pedido_Venda = E.ID_Pedido_Venda    and I.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item"
               "    and V.ID_Pedido_Venda = I.ID_Pedido_Venda    and P.ID_Terceiro = V.ID_Terceiro"
               "    and V.ID_Status_Pedido_Venda = 9    and I.ID_Status_Pedido_Item = 1    and E.ID_Status_PV_Item_Entrega = 1"
               "    and SUBSTRING(P.CNPJ_CPF, 1, 8) = %1)"
               " - (Select IsNull(Sum(IsNull(T.Titulo_Saldo, 0) + IsNull(T.Juros_Saldo, 0) + IsNull(T.Multa_Saldo, 0)), 0)"
               "  From FI_Titulo T, PG_Terceiro P, PG_Empresa M"
               "  Where P.ID_Terceiro = T.ID_Terceiro    and M.ID_Empresa = T.ID_Empresa    and T.ID_Especie_Titulo = 4"
               "    and T.ID_Status_Titulo = 1    and IsNull(T.Titulo_Saldo, 0) + IsNull(T.Juros_Saldo, 0) + IsNull(T.Multa_Saldo, 0) > 0"
               "    and T.Data_Emissao >= '20130101'    and SUBSTRING(P.CNPJ_CPF, 1, 8) = %1)")
        .arg(vx::sqlText(Raiz), vx::sqlText(Hoje.toString(QStringLiteral("yyyyMMdd"))));
}

void TfrmPG_Terceiro_Analise_Credito::btnAlterarClick()
{
    vx::ClientDataSet &ds = cdsPG_Terceiro_Analise_Credito;
    if (!ds.active() || ds.isEmpty())
        return;
    // Status 1 is edited as a request and status 4 as an analysis by a holder of right 166; for
    // other rows the click has no effect and gives no message.
    if (!(Status() == 1 || (Status() == 4 && Possui(166))))
        return;
    TfrmPadraoCadastro::btnAlterarClick();
    // Entering edit moves no row, so the scroll hook cannot be relied on to open the groups for
    // editing.
    Redesenhar_Analise();
}

void TfrmPG_Terceiro_Analise_Credito::btnExcluirClick()
{
    vx::ClientDataSet &ds = cdsPG_Terceiro_Analise_Credito;
    // Only a request not yet finalized can be deleted. An empty list is passed on to the base
    // window.
    if (ds.active() && !ds.isEmpty() && Status() != 1)
        return;
    TfrmPadraoCadastro::btnExcluirClick();
    // Redraws only after a deletion that went through; otherwise the row on screen is unchanged.
    if (Atualizacao_OK)
        Redesenhar_Analise();
}

// Chooses the manager of the second step. The edit only displays a name, so this button is the way
// to fill the field; once the request leaves status 1 the choice is fixed.
void TfrmPG_Terceiro_Analise_Credito::btnResp_Aprov_GerenciaClick()
{
    if (!Editando())
        return;
    if (cdsPG_Terceiro_Analise_Credito.state() != vx::DataSetState::Insert && Status() != 1)
        return;
    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(this, 3);
    // Leaving the search without a choice keeps the manager already recorded.
    if (escolhido.ID <= 0)
        return;
    // The id goes to the row and the name straight to the edit, because changing a field does not
    // redraw the window.
    Campo("ID_Resp_Aprov_Gerencia")->setAsInteger(escolhido.ID);
    edtResp_Aprov_Gerencia->setText(escolhido.Nome);
}

// Checks the request, stamps what the save must carry, lets the base window save, and reloads the
// list. btnFinalizarClick also calls it and reads Atualizacao_OK to learn whether the save
// succeeded.
void TfrmPG_Terceiro_Analise_Credito::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Writes what is still being typed in the focused control to the row; without it the checks
    // below would judge the old value. A value that cannot be written stops the save.
    if (!Gravar_Controle_Atual())
        return;
    focusNextChild();
    // Cleared before the checks, so an early return cannot leave the success of a previous save
    // for the caller to read.
    Atualizacao_OK = false;
    if (Campo("Tipo_de_Analise_Credito")->isNull()) {
        vx::information(QStringLiteral("Favor Informar o Tipo de Análise de Crédito!"));
        return;
    }
    // A requested limit is whole: 0.50 rounds (half to even) to 0 and is refused.
    if (Campo("Limite_Solicitado")->asDecimal().round(0, vx::Rounding::HalfEven) <= vx::Decimal(0)) {
        vx::information(QStringLiteral("Favor Informar o Limite Solicitado!"));
        return;
    }
    // Holders of right 166 are exempt, because finalizing sends their requests to status 4 without
    // passing through management.
    if (Inteiro("ID_Resp_Aprov_Gerencia") <= 0 && !Possui(166)) {
        vx::information(QStringLiteral("Favor Informar o Responsável pela Aprovação no Nível Gerencial!"));
        return;
    }
    // Read before the base call, since a completed save takes the dataset out of the insert state.
    const bool inclusao = cdsPG_Terceiro_Analise_Credito.state() == vx::DataSetState::Insert;
    // Stamped on each save at status 1, the one made by the finalization included, so the
    // inclusion date ends up as the moment of the last save before the request moves on.
    if (Status() == 1)
        Campo("Data_Inclusao")->setAsDateTime(vx::now());
    // The analysis belongs to whoever saved it last at status 4; btnDevolver_FinalClick and
    // btnReprovar_FinalClick send their mail to that person.
    if (!inclusao && Status() == 4)
        Campo("ID_Resp_Analise_Credito")->setAsInteger(frmMain->Entidade_Atual);
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    if (inclusao) {
        // From now on the list holds every analysis the user included.
        Sentenca_SQL_Atual = QStringLiteral("Select * From PG_Terceiro_Credito A Where A.ID_Resp_Inclusao = ")
                             + vx::sqlNumber(frmMain->Entidade_Atual) + QStringLiteral(" Order by A.ID_Terceiro_Credito");
        // The new request has the highest number among the author's, so going to the last row
        // lands on it; its number was not known before the save.
        Atualizar_Lista_Analises(true);
    } else {
        Atualizar_Lista_Analises(false);
    }
}

void TfrmPG_Terceiro_Analise_Credito::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Cancelling may return to the same row without a scroll, so the editing groups are closed
    // here.
    Redesenhar_Analise();
}

// ---- Finalizing and concluding ----

void TfrmPG_Terceiro_Analise_Credito::btnFinalizarClick()
{
    vx::ClientDataSet &ds = cdsPG_Terceiro_Analise_Credito;
    if (!Navegando() || !ds.active() || ds.isEmpty() || Status() != 1 || Inteiro("ID_Resp_Inclusao") != frmMain->Entidade_Atual)
        return;
    if (!vx::confirm(QStringLiteral("Esta Solicitação será Finalizada.") + kCR + QStringLiteral("Confirma a Operação?")))
        return;
    // Kept before the save, which reopens the list, so the command names the request that the user
    // confirmed.
    const int analise = Analise_Atual();
    // The base method is called directly because the status was already checked above; the redraw
    // then opens the groups as in a normal edit.
    TfrmPadraoCadastro::btnAlterarClick();
    Redesenhar_Analise();
    btnconfirmarClick();
    // A failed check or save leaves the request at status 1, possibly still in edit for the user
    // to complete, and no command is sent.
    if (!Atualizacao_OK || Editando())
        return;
    // A credit analyst's own request goes straight to the credit analysis.
    const int novo = Possui(166) ? 4 : 2;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_status_analise_credito"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro_credito"), QString::number(analise));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_terceiro_credito"), QString::number(novo));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // Done on refusal as well, so the list shows the status that the server holds.
    Atualizar_Lista_Analises(false);
}

void TfrmPG_Terceiro_Analise_Credito::btnConcluir_AnaliseClick()
{
    // The same conditions under which the button is shown, tested again because the handler must
    // not depend on what is visible.
    if (!Navegando() || Analise_Atual() <= 0 || Status() != 4 || !Possui(166))
        return;
    // Null is refused but zero is accepted, so an analyst can propose no limit at all by typing 0.
    // The insurer's refusal and the two unlock flags may stay empty.
    if (Campo("Novo_Limite")->isNull() || Campo("Novo_Limite_Seguradora")->isNull() || Campo("Novo_Limite_Diretoria")->isNull()) {
        vx::information(QStringLiteral("Favor Preencher Todas as Informações Referentes aos Novos Limites"));
        return;
    }
    if (Campo("Observacao_Analise_Credito")->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Favor Preencher a Observação da Análise de Crédito"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Esta Análise será Concluída.") + kCR + QStringLiteral("Confirma a Operação?")))
        return;
    // Concluding uses the same command as the decisions, with level C and action A. Level A is the
    // one used when the analysis is returned.
    Enviar_Decisao_Analise_Credito(QStringLiteral("C"), QStringLiteral("A"));
}

// ---- Decisions ----

void TfrmPG_Terceiro_Analise_Credito::btnAprovar_TriagemClick()
{
    if (Navegando() && Status() == 2 && Possui(165))
        Decidir(kConfirma_Aprovacao, {}, false, {}, QStringLiteral("T"), QStringLiteral("A"));
}

void TfrmPG_Terceiro_Analise_Credito::btnReprovar_TriagemClick()
{
    if (Navegando() && Status() == 2 && Possui(165))
        Decidir(kConfirma_Reprovacao, QStringLiteral("Reprovação (Triagem) de Análise de Crédito N° "), false,
                {Inteiro("ID_Resp_Inclusao")}, QStringLiteral("T"), QStringLiteral("R"));
}

void TfrmPG_Terceiro_Analise_Credito::btnDevolver_TriagemClick()
{
    if (Navegando() && Status() == 2 && Possui(165))
        Decidir(kConfirma_Devolucao, kAssunto_Devolucao, true, {Inteiro("ID_Resp_Inclusao")}, QStringLiteral("T"), QStringLiteral("D"));
}

void TfrmPG_Terceiro_Analise_Credito::btnAprovar_GerenciaClick()
{
    if (Navegando() && Status() == 3 && Inteiro("ID_Resp_Aprov_Gerencia") == frmMain->Entidade_Atual)
        Decidir(kConfirma_Aprovacao, {}, false, {}, QStringLiteral("G"), QStringLiteral("A"));
}

// The row's manager is compared with the current user, so another manager's click has no effect
// even at status 3.
void TfrmPG_Terceiro_Analise_Credito::btnReprovar_GerenciaClick()
{
    if (Navegando() && Status() == 3 && Inteiro("ID_Resp_Aprov_Gerencia") == frmMain->Entidade_Atual)
        Decidir(kConfirma_Reprovacao, QStringLiteral("Reprovação (Gerência) de Análise de Crédito N° "), false,
                {Inteiro("ID_Resp_Inclusao")}, QStringLiteral("G"), QStringLiteral("R"));
}

void TfrmPG_Terceiro_Analise_Credito::btnDevolver_GerenciaClick()
{
    if (Navegando() && Status() == 3 && Inteiro("ID_Resp_Aprov_Gerencia") == frmMain->Entidade_Atual)
        Decidir(kConfirma_Devolucao, kAssunto_Devolucao, true, {Inteiro("ID_Resp_Inclusao")}, QStringLiteral("G"), QStringLiteral("D"));
}

// Passes no question, so the mail window is the only chance to give up: leaving it without a text
// stops the return.
void TfrmPG_Terceiro_Analise_Credito::btnDevolver_CreditoClick()
{
    if (Navegando() && Status() == 4 && Possui(166))
        Decidir({}, kAssunto_Devolucao, true, {Inteiro("ID_Resp_Inclusao")}, QStringLiteral("A"), QStringLiteral("D"));
}

void TfrmPG_Terceiro_Analise_Credito::btnAprovar_FinalClick()
{
    if (Status() == 8 && Verificar_Aprovador_Final_Credito())
        Decidir(kConfirma_Aprovacao, {}, false, {}, QStringLiteral("D"), QStringLiteral("A"));
}

// A final rejection is told to the three people who worked on the request: author, manager and
// analyst. One that the row does not have counts as 0 and is dropped by Notificar, as for an
// analyst's request made without a manager.
void TfrmPG_Terceiro_Analise_Credito::btnReprovar_FinalClick()
{
    if (Status() == 8 && Verificar_Aprovador_Final_Credito())
        Decidir(kConfirma_Reprovacao, QStringLiteral("Reprovação Final de Análise de Crédito N° "), false,
                {Inteiro("ID_Resp_Inclusao"), Inteiro("ID_Resp_Aprov_Gerencia"), Inteiro("ID_Resp_Analise_Credito")},
                QStringLiteral("D"), QStringLiteral("R"));
}

// Returns to the credit analyst and not to the author, unlike the other returns, so the recipient
// is the person recorded at status 4.
void TfrmPG_Terceiro_Analise_Credito::btnDevolver_FinalClick()
{
    if (Navegando() && Status() == 8 && Verificar_Aprovador_Final_Credito())
        Decidir({}, kAssunto_Devolucao, true, {Inteiro("ID_Resp_Analise_Credito")}, QStringLiteral("D"), QStringLiteral("D"));
}

// Runs a decision in three steps, where an empty argument skips its step: question, mail, command.
// Refusing the question or leaving the mail without text ends it before the command, so the status
// is not touched.
void TfrmPG_Terceiro_Analise_Credito::Decidir(const QString &Confirmacao, const QString &Prefixo_Assunto, bool Devolucao,
                                              const QList<int> &Destinatarios, const QString &Nivel, const QString &Acao)
{
    if (!Confirmacao.isEmpty() && !vx::confirm(Confirmacao))
        return;
    if (!Prefixo_Assunto.isEmpty() && !Notificar(Prefixo_Assunto, Devolucao, Destinatarios))
        return;
    Enviar_Decisao_Analise_Credito(Nivel, Acao);
}

// Opens the mail window with the subject, an initial text and fixed recipients, then sends what
// the user wrote. Returns false when the window ends with an empty text, which Decidir takes as
// giving up.
bool TfrmPG_Terceiro_Analise_Credito::Notificar(const QString &Prefixo_Assunto, bool Devolucao, const QList<int> &Destinatarios)
{
    // Drops ids that are 0, which Inteiro gives for an empty field, so that no name or login is
    // looked up for a missing person.
    QList<int> fixos;
    for (int id : Destinatarios)
        if (id > 0)
            fixos << id;
    QStringList nomes, logins;
    for (int id : fixos) {
        nomes << Retornar_Descricao_Entidade(id);
        logins << Retornar_Login_Entidade(id);
    }
    QStringList ids;
    QString assunto, texto;
    {
        TfrmPG_Envio_EMail mail(this);
        // For analysis 57 of root 12345678 a return gives "Devolução de Análise de Crédito N° 57 -
        // ", the trade name, and then " CNPJ: 12345678".
        mail.editAssunto_EMail->setText(Prefixo_Assunto + QString::number(Analise_Atual()) + QStringLiteral(" - ")
                                        + Retornar_Nome_Fantasia_Terceiro(ID_Terceiro) + QStringLiteral(" CNPJ: ") + Raiz_CNPJ);
        mail.richObservacao_Finalizado->setPlainText(
            (Devolucao ? QStringLiteral("Solicitada à Devolução da Solicitação de Análise de Crédito por ")
                       : QStringLiteral("Solicitada à Reprovação da Solicitação de Análise de Crédito por "))
            + frmMain->Nome_Entidade_Atual + kCR + QStringLiteral("Observações: "));
        mail.richEMail_Para->setPlainText(nomes.join(QLatin1Char(';')));
        mail.E_Mail_Para = logins.join(QLatin1Char(';'));
        // The recipients follow from the decision, so their field and button are closed; the user
        // can still ask for a hidden copy.
        mail.richEMail_Para->setEnabled(false);
        mail.btnMail_Para->setEnabled(false);
        vx::showModal(mail);
        if (mail.Email_Texto.isEmpty())
            return false;
        if (mail.chek_ComCopiaOculta->isChecked())
            ids << QString::number(frmMain->Entidade_Atual);
        ids << mail.Vetor_E_Mail_Para << mail.Vetor_Email_ComCopia;
        // Copied out before the block ends, because the window is destroyed there and the sending
        // happens afterwards.
        assunto = mail.E_Mail_Assunto;
        texto = mail.Email_Texto;
    }
    // The fixed recipients are added from the list built above, so they receive the mail whatever
    // the window returned.
    for (int id : fixos)
        ids << QString::number(id);
    Enviar_EMail_Entidades(assunto, texto, false, false, ids);
    return true;
}

// Sends the server the analysis, the level, the action and the user who decides. The resulting
// status is not set here; it is read with the reload, which stays on the same analysis.
void TfrmPG_Terceiro_Analise_Credito::Enviar_Decisao_Analise_Credito(const QString &Nivel, const QString &Acao)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("aprov_repr_canc_analise_credito"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro_credito"), QString::number(Analise_Atual()));
    Adicionar_Elemento_XML(comando, QStringLiteral("nivel_hierarquico"), Nivel);
    Adicionar_Elemento_XML(comando, QStringLiteral("aprov_repr_canc"), Acao);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    // The server's refusal is shown; the list then shows what it recorded.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    Atualizar_Lista_Analises(false);
}

void TfrmPG_Terceiro_Analise_Credito::btnInformacoes_ComerciaisClick()
{
    // Needs a saved analysis and no pending edit, because the window works from the analysis
    // number. The status does not matter here.
    if (!Navegando() || Analise_Atual() <= 0)
        return;
    TfrmPG_Terceiro_Credito_InfComercial janela(this);
    janela.ID_Terceiro_Credito = Analise_Atual();
    vx::showModal(janela);
}

// ---- Private routines ----

vx::Field *TfrmPG_Terceiro_Analise_Credito::Campo(const char *Nome) const
{
    // The name must be one of the fields created in the constructor. The result is used without a
    // check by the callers, so a new name has to be added there first.
    return cdsPG_Terceiro_Analise_Credito.fieldByName(QString::fromLatin1(Nome));
}

// Reads an id or status with 0 for a closed dataset, an empty list or a null field. Callers rely
// on this: "> 0" means present, and comparisons with a status fail by themselves when there is no
// row.
int TfrmPG_Terceiro_Analise_Credito::Inteiro(const char *Nome) const
{
    const vx::ClientDataSet &ds = cdsPG_Terceiro_Analise_Credito;
    if (!ds.active() || ds.isEmpty())
        return 0;
    const vx::Field *f = Campo(Nome);
    return f->isNull() ? 0 : int(f->asInteger());
}

int TfrmPG_Terceiro_Analise_Credito::Status() const
{
    return Inteiro("ID_Status_Terceiro_Credito");
}

int TfrmPG_Terceiro_Analise_Credito::Analise_Atual() const
{
    return Inteiro("ID_Terceiro_Credito");
}

// Asks the main window about the current user on each call, so the handlers and the redraw follow
// the same source.
bool TfrmPG_Terceiro_Analise_Credito::Possui(int Comportamento) const
{
    return frmMain->Verificar_Comportamento_Entidade(Comportamento, false);
}

// The final approver is a person named in FI_Parametro, not a right: the user qualifies when at
// least one row names them. An empty answer converts to 0 and counts as no. Each call is a query,
// so callers test the status first.
bool TfrmPG_Terceiro_Analise_Credito::Verificar_Aprovador_Final_Credito() const
{
    return Select_Generico_Valor_Geral(QStringLiteral("Select Count(*)  From FI_Parametro  Where ID_Resp_Aprov_Final_AC = ")
                                       + vx::sqlNumber(frmMain->Entidade_Atual))
               .trimmed()
               .toLongLong()
           > 0;
}

void registerWindows_UfrmPG_Terceiro_Analise_Credito()
{
    // The text is the key by which other windows open this one through the registry, so it must
    // stay equal to the name they use.
    vx::registerWindow<TfrmPG_Terceiro_Analise_Credito>(QStringLiteral("TfrmPG_Terceiro_Analise_Credito"));
}
