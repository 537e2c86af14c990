/*
 * Keeps the header screen of a financial movement in step with the current row of one dataset.
 * Abrir_Movimentos hooks the scroll and insert events, so moving in the list reaches
 * cdsFI_MovimentoAfterScroll, which reads the totals again and settles which buttons can be used
 * or seen. A save passes local checks on the date and its month before the inherited confirm,
 * while finalising and cancelling go out as server commands followed by a reload. The header,
 * total labels and action buttons must exist before the row handler first runs, because it uses
 * those pointers without testing them.
 */
#include "client/finance/Ufrm_Movto_Financeiro_Padrao.h"

#include "client/finance/Impressao_Digital.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Kind = vx::domain::Tipo_Movimento_Item;
namespace StatusMov = vx::domain::Status_Movimento;

// Shared by the confirm and the cancel checks, so both refuse a month with closing entries in the
// same words.
const QString kEncerramento = QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada");

} // namespace

// The parameters carry the names of the members they fill; inside the parentheses of the
// initialisers the parameter is meant. Kind controls cannot be asked for here, because
// Botao_do_Tipo and its companions are pure virtual and have no body until the descendant is
// constructed.
Tfrm_Movto_Financeiro_Padrao::Tfrm_Movto_Financeiro_Padrao(QWidget *owner, int ID_Tipo_Movimento, std::span<const int> Tipos,
                                                           std::size_t Lancamentos, Textos Textos_da_Janela)
    : TfrmPadraoCadastro(owner), Totais(Tipos, Lancamentos), ID_Tipo_Movimento(ID_Tipo_Movimento), Textos_da_Janela(std::move(Textos_da_Janela))
{
    Atalhos_Somente_Habilitados = true;
}

vx::FieldForm Tfrm_Movto_Financeiro_Padrao::Criar_Cabecalho()
{
    using FT = vx::FieldType;
    auto form = Formulario(cdsFI_Movimento);
    auto *movimento = form.field({"ID_Movimento", "Movimento: ", FT::AutoInc, 0, vx::ReadOnly});
    // A hidden field gets no control but still has to be declared: the insert handler fills this
    // one and btnFinalizarClick reads it back for its command.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Tipo_Movimento", "Tipo Movimento", FT::Integer, 0, vx::Hidden});
    // Filled at the insert, never typed.
    auto *inclusao = form.field({"Data_Inclusao", "Data Inclusão: ", FT::DateTime});
    inclusao->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FT::Integer, 0, vx::Hidden});
    auto *observacao = form.field({"Observacao", "Observação: ", FT::String, 100});
    auto *status = form.field({"ID_Status_Movimento", "Status Movimento:", FT::Integer});
    auto *data = form.field({"Data_do_Movimento", "Data do Movimento: ", FT::Date});
    data->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    form.field({"Integrado_para_Contabilidade", "Integrado", FT::String, 1, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FT::Integer, 0, vx::Hidden});
    form.field({"Data_Cancelamento", "Data Cancelamento", FT::DateTime, 0, vx::Hidden});
    form.field({"Motivo_Cancelamento", "Motivo Cancelamento", FT::String, 200, vx::Hidden});
    auto *cancelamento = form.field({"ID_Movimento_Cancelamento", "Movto. Cancelamento", FT::Integer, 0, vx::ReadOnly});

    // Opened ahead of the rows below, because the status lookup takes its descriptions from this
    // table.
    Abrir_Tabela(cdsFI_Status_Movimento, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Movimento"),
                 QStringLiteral("Select *  From FI_Status_Movimento"));

    auto l1 = form.row();
    DBText1 = l1.edit(movimento, QStringLiteral("DBText1"));
    // A plain edit with no field behind it: the row holds only the person's number, and
    // cdsFI_MovimentoAfterScroll looks up the name and writes it here.
    lblResp_Inclusao = l1.layout().field<QLineEdit>(QStringLiteral("Resp. Inclusão: "), QStringLiteral("lblResp_Inclusao"));
    lblResp_Inclusao->setReadOnly(true);
    DBText2 = l1.edit(inclusao, QStringLiteral("DBText2"));
    // Read-only is set on the control rather than on the field, since the insert handler writes
    // the field itself.
    DBText2->setReadOnly(true);
    dblkpID_Status_Movimento = l1.lookup(status, cdsFI_Status_Movimento, QStringLiteral("ID_Status_Movimento"),
                                         QStringLiteral("Descr_Status_Movimento"), QStringLiteral("dblkpID_Status_Movimento"));
    // The status is shown, not chosen: a new row gets Nao_Finalizado from the insert handler, and
    // finalising or cancelling is asked of the server.
    dblkpID_Status_Movimento->setEnabled(false);
    l1.stretch();
    auto l2 = form.row();
    edtData_do_Movimento = l2.date(data, QStringLiteral("edtData_do_Movimento"));
    edtObservacao = l2.edit(observacao, QStringLiteral("edtObservacao"));
    edtMovto_Cancelamento = l2.edit(cancelamento, QStringLiteral("edtMovto_Cancelamento"));
    // The caption is kept so that it can be hidden and shown together with its edit.
    lblMovto_Cancelamento = vx::captionLabel(edtMovto_Cancelamento);
    l2.stretch();
    return form;
}

// Hands the new button and label back through the references b and l, so a descendant can keep
// them for its Botao_do_Tipo and Total_do_Tipo. The label starts at "0,00" and gets its real text
// from Atualizar_Totais.
void Tfrm_Movto_Financeiro_Padrao::Linha_do_Tipo(vx::FormBuilder &Grupo, const QString &Botao, const QString &Legenda, const QString &Total,
                                                 QPushButton *&b, QLabel *&l, std::function<void()> Acao)
{
    auto linha = Grupo.row();
    b = linha.button(Botao, Legenda, std::move(Acao));
    linha.stretch();
    l = linha.label(Total, QStringLiteral("0,00"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Tfrm_Movto_Financeiro_Padrao::Criar_Botoes_do_Movimento(vx::FormBuilder &Linha, const QString &Finalizar, const QString &Cancelar)
{
    btnFinalizar = Linha.button(QStringLiteral("btnFinalizar"), Finalizar, [this] { btnFinalizarClick(); });
    btnCancelar_Movimento = Linha.button(QStringLiteral("btnCancelar_Movimento"), Cancelar, [this] { btnCancelar_MovimentoClick(); });
}

void Tfrm_Movto_Financeiro_Padrao::Abrir_Movimentos()
{
    // Attached before the data is opened, so that any scroll raised by the opening already reaches
    // the handler.
    cdsFI_Movimento.afterScroll = [this](vx::ClientDataSet &) { cdsFI_MovimentoAfterScroll(); };
    cdsFI_Movimento.afterInsert = [this](vx::ClientDataSet &) { cdsFI_MovimentoAfterInsert(); };
    // The four values fill %1 to %4 in order: company, status, movement type and user. A movement
    // that leaves Nao_Finalizado no longer matches, so the next reload under this select drops it
    // from the list.
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento"),
                   QStringLiteral("Select *  From FI_Movimento  Where ID_Empresa = %1    and ID_Status_Movimento = %2    and ID_Tipo_Movimento = %3"
                                  "    and ID_Resp_Inclusao = %4")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(StatusMov::Nao_Finalizado), vx::sqlNumber(ID_Tipo_Movimento),
                            vx::sqlNumber(frmMain->Entidade_Atual)));
}

// ---- Opening, the list and the row's state

void Tfrm_Movto_Financeiro_Padrao::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    vx::moveNearTop(this, 5);
    Atualizar_Movimentos(false);
}

void Tfrm_Movto_Financeiro_Padrao::Atualizar_Movimentos(bool Posicionar_no_Ultimo)
{
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Movimento"), Posicionar_no_Ultimo);
    // Called outright rather than left to the scroll event, so the controls are also brought up to
    // date when the reopened list is empty or stays on the same row.
    cdsFI_MovimentoAfterScroll();
}

// Yesno is true while browsing and false while including or altering. The change of mode need not
// move the row, so the row handler is called here to enable or disable the launch buttons, which
// depend on Editando().
void Tfrm_Movto_Financeiro_Padrao::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // The date and remark are typed only while including or altering.
    edtData_do_Movimento->setEnabled(!Yesno);
    edtObservacao->setEnabled(!Yesno);
    cdsFI_MovimentoAfterScroll();
}

void Tfrm_Movto_Financeiro_Padrao::cdsFI_MovimentoAfterScroll()
{
    // Guards the field reads below: on a closed or empty dataset the person counts as 0 and the
    // movement as not cancelled.
    const bool temLinhas = cdsFI_Movimento.active() && !cdsFI_Movimento.isEmpty();
    const int resp = temLinhas ? Inteiro("ID_Resp_Inclusao") : 0;
    // Without a person no query is sent and the box is blanked, so the name from the previous row
    // does not linger.
    lblResp_Inclusao->setText(resp > 0 ? Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ")
                                                                     + vx::sqlNumber(resp))
                                             .trimmed()
                                       : QString());
    Atualizar_Totais();
    // Launching needs a movement number to attach lines to and a header that is not being edited,
    // so an empty list or an open edit disables the kind buttons.
    Habilitar_Botoes_de_Lancamento(!Editando() && Movimento_Atual() > 0);
    lblMovto_Cancelamento->setVisible(false);
    edtMovto_Cancelamento->setVisible(false);
    // A number above zero here marks a movement already cancelled. Finalised with 0 shows the
    // cancel button; finalised with 120 hides the button and shows 120 instead; not finalised with
    // 0 shows neither.
    const bool cancelado = temLinhas && Inteiro("ID_Movimento_Cancelamento") > 0;
    if (temLinhas && Inteiro("ID_Status_Movimento") == StatusMov::Finalizado && !cancelado) {
        btnCancelar_Movimento->setVisible(true);
    } else {
        btnCancelar_Movimento->setVisible(false);
        lblMovto_Cancelamento->setVisible(cancelado);
        edtMovto_Cancelamento->setVisible(cancelado);
    }
}

void Tfrm_Movto_Financeiro_Padrao::Habilitar_Botoes_de_Lancamento(bool Habilitar)
{
    // A kind for which the descendant returns nullptr is passed over.
    for (int tipo : Totais.Tipos)
        if (QPushButton *b = Botao_do_Tipo(tipo))
            b->setEnabled(Habilitar);
}

void Tfrm_Movto_Financeiro_Padrao::Atualizar_Totais()
{
    const int movimento = Movimento_Atual();
    // The new totals are built from the kinds and launch count of the old ones, so the layout
    // survives while the sums start afresh. With no current movement nothing is read and the fresh
    // totals are shown.
    Totais = movimento > 0 ? Ler_Totais_Movimento(movimento, Totais_Movimento(Totais.Tipos, Totais.Lancamentos))
                           : Totais_Movimento(Totais.Tipos, Totais.Lancamentos);
    for (int tipo : Totais.Tipos)
        if (QLabel *l = Total_do_Tipo(tipo))
            l->setText(Formatar_Total_Movimento(Totais.Total(tipo)));
    Total_Lancado()->setText(Formatar_Total_Movimento(Totais.Lancado()));
    Total_Recebido()->setText(Formatar_Total_Movimento(Totais.Recebido()));
    Total_Diferenca()->setText(Formatar_Total_Movimento(Totais.Diferenca()));
    // Finalising is offered only for a movement that exists, is still Nao_Finalizado and whose
    // totals, as just read, pass Lados_Conferem. The test sits here so that it is repeated
    // whenever the totals change.
    btnFinalizar->setVisible(movimento > 0 && Inteiro("ID_Status_Movimento") == StatusMov::Nao_Finalizado && Totais.Lados_Conferem());
}

void Tfrm_Movto_Financeiro_Padrao::Botao_de_Lancamento(int ID_Tipo_Movimento_Item)
{
    // The view flag comes from the totals last read, so they must be current before a launch
    // window is opened.
    Abrir_Janela_do_Tipo(ID_Tipo_Movimento_Item, Totais.Algum_Recebido());
}

// ---- Include, alter, delete, confirm, cancel

void Tfrm_Movto_Financeiro_Padrao::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // Done after the inherited insert, because the date box is disabled while browsing and a
    // disabled widget cannot take the focus.
    edtData_do_Movimento->setFocus();
}

// Fills what the user does not type. Data_do_Movimento is left alone, which is why
// btnconfirmarClick has to allow for a null date.
void Tfrm_Movto_Financeiro_Padrao::cdsFI_MovimentoAfterInsert()
{
    cdsFI_Movimento.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    cdsFI_Movimento.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(vx::now());
    cdsFI_Movimento.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
    cdsFI_Movimento.fieldByName(QStringLiteral("ID_Tipo_Movimento"))->setAsInteger(ID_Tipo_Movimento);
    cdsFI_Movimento.fieldByName(QStringLiteral("ID_Status_Movimento"))->setAsInteger(StatusMov::Nao_Finalizado);
    cdsFI_Movimento.fieldByName(QStringLiteral("Integrado_para_Contabilidade"))->setAsString(QStringLiteral("N"));
}

void Tfrm_Movto_Financeiro_Padrao::btnAlterarClick()
{
    if (Movimento_Atual() <= 0)
        return;
    // Having no movement ends silently above, while a movement in another status is explained to
    // the user. The test comes before the inherited call so that editing never starts on such a
    // row.
    if (Inteiro("ID_Status_Movimento") != StatusMov::Nao_Finalizado) {
        vx::information(QStringLiteral("Somente é Permitida a Alteração de Movimentos que estejam Não Finalizados!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
}

void Tfrm_Movto_Financeiro_Padrao::btnExcluirClick()
{
    if (Movimento_Atual() <= 0)
        return;
    if (Inteiro("ID_Status_Movimento") != StatusMov::Nao_Finalizado) {
        vx::information(QStringLiteral("Somente é Permitida a Exclusão de Movimentos que estejam Não Finalizados!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // Deleting leaves another row, or none, as the current one, so the totals and buttons are
    // worked out again.
    cdsFI_MovimentoAfterScroll();
}

void Tfrm_Movto_Financeiro_Padrao::btnconfirmarClick()
{
    // Cleared first, so that a true left by an earlier save is not taken for the result of this
    // one.
    Atualizacao_OK = false;
    if (!Gravar_Controle_Atual())
        return;
    focusNextChild();
    // Read before the save, since the dataset leaves the Insert state once the row is posted. It
    // later sends the list to the last row for a new movement, or back to the same one for an
    // alteration.
    const bool inserindo = cdsFI_Movimento.state() == vx::DataSetState::Insert;
    // The date is asked for before its month is checked: an empty one has no month.
    const vx::Field *data = cdsFI_Movimento.fieldByName(QStringLiteral("Data_do_Movimento"));
    if (data->isNull()) {
        vx::information(QStringLiteral("Obrigatório Informar a Data do Movimento"));
        return;
    }
    const QDate dia = data->asDate();
    // Only the year and month are passed, so the day within the month plays no part in either
    // check.
    if (!Verificar_Mes_Contabil_Disponivel(dia.year(), dia.month())) {
        vx::information(Textos_da_Janela.Mes_Indisponivel_Gravacao);
        return;
    }
    if (Verificar_Lancamentos_de_Encerramento(dia.year(), dia.month(), frmMain->Empresa_Atual)) {
        vx::information(kEncerramento);
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // A refused change stays in editing, for the user to correct it.
    if (Atualizacao_OK)
        Atualizar_Movimentos(inserindo);
}

void Tfrm_Movto_Financeiro_Padrao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Abandoning an edit may not raise a scroll, yet the totals and buttons must again match the
    // restored row.
    cdsFI_MovimentoAfterScroll();
}

// ---- The search

void Tfrm_Movto_Financeiro_Padrao::btnFiltrarClick()
{
    QString filtro;
    // The search dialog leaves its select in a property, and the last callback copies it out. A
    // blank one leaves the present list untouched.
    vx::WindowRegistry::instance().open(Janela_de_Procura(), this, {}, [&](QWidget &w) { filtro = w.property("Sentenca_SQL_Filtro").toString(); });
    if (filtro.trimmed().isEmpty())
        return;
    // Kept as the select in force, so later reloads, such as the one after a save, stay within
    // this search.
    Sentenca_SQL_Atual = filtro;
    Atualizar_Movimentos(false);
}

// ---- The sub-windows

void Tfrm_Movto_Financeiro_Padrao::Abrir_Janela_do_Movimento(const QString &Janela, int ID_Tipo_Movimento_Item, bool Apenas_Visualizar)
{
    // Both values are copied into locals, which the callback captures and hands over as properties
    // for the sub-window to read.
    const int movimento = Movimento_Atual();
    const int tipo = ID_Tipo_Movimento;
    vx::WindowRegistry::instance().open(Janela, this, [=](QWidget &w) {
        w.setProperty("ID_Movimento", movimento);
        w.setProperty("ID_Tipo_Movimento", tipo);
        w.setProperty("ID_Tipo_Movimento_Item", ID_Tipo_Movimento_Item);
        w.setProperty("Apenas_Visualizar_Lancamentos", Apenas_Visualizar);
    });
    // Lines may have been added or removed in the sub-window, and with them the right to finalise.
    Atualizar_Totais();
}

void Tfrm_Movto_Financeiro_Padrao::Abrir_Solicitacoes_de_Verba(bool Apenas_Visualizar)
{
    const int movimento = Movimento_Atual();
    vx::WindowRegistry::instance().open(QStringLiteral("Tfrm_Movto_Financeiro_SV_Selecionadas"), this, [=](QWidget &w) {
        // These two property names are the ones Tfrm_Movto_Financeiro_SV_Selecionadas takes in its
        // FormShow; a name changed on one side must be changed on the other.
        w.setProperty("ID_Movimento", movimento);
        w.setProperty("Apenas_Visualizar_Lancamentos", Apenas_Visualizar);
    });
    Atualizar_Totais();
}

// ---- Finalise and cancel

void Tfrm_Movto_Financeiro_Padrao::btnFinalizarClick()
{
    const int movimento = Movimento_Atual();
    if (movimento <= 0 || !Verificar_Impressao_Digital(this))
        return;
    if (!vx::confirm(QStringLiteral("Deseja Realmente Finalizar o Movimento?")))
        return;
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, Comando_Finalizar_Movimento(movimento, Inteiro("ID_Empresa")));
    // For this command a blank answer means success and opens the report. Any other answer is
    // searched for a message, and if there is none nothing is shown.
    if (resposta.Texto.trimmed().isEmpty()) {
        Mostrar_Relatorio_do_Movimento(movimento);
    } else if (const QString mensagem = Mensagem_de_Retorno(resposta); !mensagem.isEmpty()) {
        vx::information(mensagem);
    }
    // Runs after a refusal too, so the screen shows what the database holds.
    Atualizar_Movimentos(false);
}

void Tfrm_Movto_Financeiro_Padrao::btnCancelar_MovimentoClick()
{
    const int movimento = Movimento_Atual();
    if (movimento <= 0)
        return;
    // The month tested is that of the movement's own date, not the current one. The month and
    // permission checks come first, so a user who would be refused anyway is not asked for a
    // fingerprint or a reason.
    const QDate dia = cdsFI_Movimento.fieldByName(QStringLiteral("Data_do_Movimento"))->asDate();
    if (!Verificar_Mes_Contabil_Disponivel(dia.year(), dia.month())) {
        vx::information(Textos_da_Janela.Mes_Indisponivel_Cancelamento);
        return;
    }
    if (Verificar_Lancamentos_de_Encerramento(dia.year(), dia.month(), frmMain->Empresa_Atual)) {
        vx::information(kEncerramento);
        return;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Cancelar_Movimento_Finalizado, false)) {
        vx::information(QStringLiteral("Você não tem Permissão para Cancelar um Movimento já Finalizado"));
        return;
    }
    if (!Verificar_Impressao_Digital(this))
        return;
    if (!vx::confirm(QStringLiteral("Deseja Realmente Cancelar o Movimento?")))
        return;
    // Dismissing the box gives an empty text, so it ends in the same refusal as typing nothing or
    // only spaces.
    Motivo_Cancelamento = vx::inputBox(QStringLiteral("Motivo de Cancelamento do Título"), Textos_da_Janela.Motivo_Cancelamento).value_or(QString());
    if (Motivo_Cancelamento.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser Informado o Motivo do Cancelamento do Movimento!"));
        return;
    }
    const Resposta_Comando resposta =
        Executar_Comando(Enviar_Comando_SFI, Comando_Cancelar_Movimento(movimento, frmMain->Entidade_Atual, Motivo_Cancelamento));
    // Unlike finalising, success here comes with text: the answer carries the number of the
    // cancelling movement, and that one is reported rather than the movement cancelled. A message
    // takes precedence over the number.
    if (!resposta.Texto.trimmed().isEmpty()) {
        if (const QString mensagem = Mensagem_de_Retorno(resposta); !mensagem.isEmpty())
            vx::information(mensagem);
        else if (const int reverso = Numero_da_Resposta(resposta, "id_movimento_cancelamento"); reverso > 0)
            Mostrar_Relatorio_do_Movimento(reverso);
    }
    Atualizar_Movimentos(false);
}

// Takes the number as an argument because the report is not always for the current row: after a
// cancellation it is for the cancelling movement.
void Tfrm_Movto_Financeiro_Padrao::Mostrar_Relatorio_do_Movimento(int ID_Movimento)
{
    vx::WindowRegistry::instance().open(QStringLiteral("TrptFI_Movimento"), this,
                                        [ID_Movimento](QWidget &w) { w.setProperty("ID_Movimento_Selecionado", ID_Movimento); });
}

// ---- Private routines

int Tfrm_Movto_Financeiro_Padrao::Movimento_Atual() const
{
    // Zero stands for no movement, and callers test for it before acting on the row.
    return cdsFI_Movimento.active() && !cdsFI_Movimento.isEmpty() ? Inteiro("ID_Movimento") : 0;
}

// A null value and an unknown field name both give 0, so an empty ID_Movimento_Cancelamento reads
// as not cancelled. A misspelt name raises no error and also reads as 0.
int Tfrm_Movto_Financeiro_Padrao::Inteiro(const char *Campo) const
{
    const vx::Field *f = cdsFI_Movimento.fieldByName(QString::fromLatin1(Campo));
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}
