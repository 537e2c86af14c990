#include "client/finance/Ufrm_Movto_Financeiro_Baixa_Manual_de_Titulos.h"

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

const QString kReativacao_Presente =
    QStringLiteral("Não é possível fazer este tipo de Recebimento quando existem lançamentos de Reativação de Títulos à Receber!!!");
const QString kCheque_ou_Terceiros =
    QStringLiteral("Não é Possível Fazer Este Tipo de Recebimento, existe Recebimentos em Cheque ou Títulos de Terceiros");
const QString kEncerramento = QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada");

} // namespace

Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frm_Movto_Financeiro_Baixa_Manual_de_Titulos"));
    setWindowTitle(QStringLiteral("Baixa Manual de Títulos"));
    Atalhos_Somente_Habilitados = true;
    using FT = vx::FieldType;
    auto form = Formulario(cdsFI_Movimento);
    auto *movimento = form.field({"ID_Movimento", "Movimento: ", FT::AutoInc, 0, vx::ReadOnly});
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

    Abrir_Tabela(cdsFI_Status_Movimento, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Movimento"),
                 QStringLiteral("Select *  From FI_Status_Movimento"));

    auto l1 = form.row();
    DBText1 = l1.edit(movimento, QStringLiteral("DBText1"));
    lblResp_Inclusao = l1.layout().field<QLineEdit>(QStringLiteral("Resp. Inclusão: "), QStringLiteral("lblResp_Inclusao"));
    lblResp_Inclusao->setReadOnly(true);
    DBText2 = l1.edit(inclusao, QStringLiteral("DBText2"));
    DBText2->setReadOnly(true);
    dblkpID_Status_Movimento = l1.lookup(status, cdsFI_Status_Movimento, QStringLiteral("ID_Status_Movimento"),
                                         QStringLiteral("Descr_Status_Movimento"), QStringLiteral("dblkpID_Status_Movimento"));
    dblkpID_Status_Movimento->setEnabled(false);
    l1.stretch();
    auto l2 = form.row();
    edtData_do_Movimento = l2.date(data, QStringLiteral("edtData_do_Movimento"));
    edtObservacao = l2.edit(observacao, QStringLiteral("edtObservacao"));
    edtMovto_Cancelamento = l2.edit(cancelamento, QStringLiteral("edtMovto_Cancelamento"));
    lblMovto_Cancelamento = vx::captionLabel(edtMovto_Cancelamento);
    l2.stretch();

    // Each kind's button and the label of its total.
    const auto tipo = [](vx::FormBuilder &grupo, const QString &botao, const QString &legenda, const QString &total, QPushButton *&b, QLabel *&l,
                         std::function<void()> acao) {
        auto linha = grupo.row();
        b = linha.button(botao, legenda, std::move(acao));
        linha.stretch();
        l = linha.label(total, QStringLiteral("0,00"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    auto lados = form.row();
    auto lancamentos = lados.layout().group(QStringLiteral("gbLancamentos"), QStringLiteral("Lançamentos"));
    tipo(lancamentos, QStringLiteral("btnBaixa_Titulos_a_Receber"), QStringLiteral("Baixar Títulos à Receber"),
         QStringLiteral("lblTotal_Titulos_Contas_a_Receber"), btnBaixa_Titulos_a_Receber, lblTotal_Titulos_Contas_a_Receber,
         [this] { Botao_de_Lancamento(Kind::Baixa_Titulos_a_Receber); });
    tipo(lancamentos, QStringLiteral("btnIncluir_Aviso_Credito"), QStringLiteral(" Incluir Aviso de Crédito"),
         QStringLiteral("lblTotal_Inclusao_Aviso_Credito"), btnIncluir_Aviso_Credito, lblTotal_Inclusao_Aviso_Credito,
         [this] { Botao_de_Lancamento(Kind::Inclusao_Aviso_Credito); });
    tipo(lancamentos, QStringLiteral("btnReceitas"), QStringLiteral("Receitas Diversas"), QStringLiteral("lblTotal_Receitas"), btnReceitas,
         lblTotal_Receitas, [this] { Botao_de_Lancamento(Kind::Receitas_Diversas); });
    tipo(lancamentos, QStringLiteral("btnBaixar_Aviso_Debito"), QStringLiteral("Baixar Aviso de Débito"),
         QStringLiteral("lblTotal_Baixas_Aviso_Debito"), btnBaixar_Aviso_Debito, lblTotal_Baixas_Aviso_Debito,
         [this] { Botao_de_Lancamento(Kind::Baixa_Aviso_Debito); });
    lancamentos.stretch();
    auto recebimentos = lados.layout().group(QStringLiteral("gbRecebimentos"), QStringLiteral("Recebimentos"));
    tipo(recebimentos, QStringLiteral("btnCheque"), QStringLiteral(" em Cheque"), QStringLiteral("lblTotal_Cheque"), btnCheque, lblTotal_Cheque,
         [this] { Botao_de_Recebimento(Kind::Cheques_Recebidos); });
    tipo(recebimentos, QStringLiteral("btnDinheiro"), QStringLiteral(" em Dinheiro"), QStringLiteral("lblTotal_Dinheiro"), btnDinheiro,
         lblTotal_Dinheiro, [this] { Botao_de_Recebimento(Kind::Dinheiro_Recebido); });
    tipo(recebimentos, QStringLiteral("btnBaixa_Aviso_Credito"), QStringLiteral("Baixa Aviso de Crédito"),
         QStringLiteral("lblTotal_Baixa_Aviso_Credito"), btnBaixa_Aviso_Credito, lblTotal_Baixa_Aviso_Credito,
         [this] { Botao_de_Recebimento(Kind::Baixa_Aviso_Credito); });
    tipo(recebimentos, QStringLiteral("btnCredito_Conta"), QStringLiteral("Crédito em Conta"), QStringLiteral("lblTotal_Credito_em_Conta"),
         btnCredito_Conta, lblTotal_Credito_em_Conta, [this] { Botao_de_Recebimento(Kind::Credito_em_Conta); });
    tipo(recebimentos, QStringLiteral("btnTitulos_Terceiros"), QStringLiteral("Títulos de Terceiros"), QStringLiteral("lblTotal_Titulos_Terceiros"),
         btnTitulos_Terceiros, lblTotal_Titulos_Terceiros, [this] { Botao_de_Recebimento(Kind::Titulos_de_Terceiros); });
    tipo(recebimentos, QStringLiteral("btnSolicitacao_Verba"), QStringLiteral("Baixar Sol. de Verba"), QStringLiteral("lblTotal_Solicitacao_Verba"),
         btnSolicitacao_Verba, lblTotal_Solicitacao_Verba, [this] { Botao_de_Recebimento(Kind::Solicitacao_Verba); });
    tipo(recebimentos, QStringLiteral("btnReativacao_de_Titulos_a_Receber"), QStringLiteral("Reativação de Títulos à Receber"),
         QStringLiteral("lblTotal_Reativacao_de_Titulos_a_Receber"), btnReativacao_de_Titulos_a_Receber, lblTotal_Reativacao_de_Titulos_a_Receber,
         [this] { Botao_de_Recebimento(Kind::Reativacao_Titulos_a_Receber); });
    lados.stretch();

    auto totais = form.row();
    totais.layout().label(QStringLiteral("lblTotal_Lancado"), QStringLiteral("Total Lançado ........... :"));
    lbTotal_Lancado = totais.layout().label(QStringLiteral("lbTotal_Lancado"), QStringLiteral("0,00"));
    totais.layout().label(QStringLiteral("lblTotal_Recebido"), QStringLiteral("Total Recebido ........... :"));
    lbTotal_Recebido = totais.layout().label(QStringLiteral("lbTotal_Recebido"), QStringLiteral("0,00"));
    totais.layout().label(QStringLiteral("lblTotal_Diferenca"), QStringLiteral("Diferença Atual:"));
    lbTotal_Diferenca = totais.layout().label(QStringLiteral("lbTotal_Diferenca"), QStringLiteral("0,00"));
    totais.stretch();
    btnFinalizar = totais.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    btnCancelar_Movimento =
        totais.layout().button(QStringLiteral("btnCancelar_Movimento"), QStringLiteral("Cancelar"), [this] { btnCancelar_MovimentoClick(); });
    form.stretch();

    cdsFI_Movimento.afterScroll = [this](vx::ClientDataSet &) { cdsFI_MovimentoAfterScroll(); };
    cdsFI_Movimento.afterInsert = [this](vx::ClientDataSet &) { cdsFI_MovimentoAfterInsert(); };
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento"),
                   QStringLiteral("Select *  From FI_Movimento  Where ID_Empresa = %1    and ID_Status_Movimento = %2    and ID_Tipo_Movimento = %3"
                                  "    and ID_Resp_Inclusao = %4")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(StatusMov::Nao_Finalizado),
                            vx::sqlNumber(vx::domain::Tipo_Movimento::Baixa_Manual), vx::sqlNumber(frmMain->Entidade_Atual)));
}

// ---- Opening, the list and the row's state

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    vx::moveNearTop(this, 5);
    Atualizar_Movimentos(false);
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Atualizar_Movimentos(bool Posicionar_no_Ultimo)
{
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Movimento"), Posicionar_no_Ultimo);
    cdsFI_MovimentoAfterScroll();
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // The date and remark are typed only while including or altering.
    edtData_do_Movimento->setEnabled(!Yesno);
    edtObservacao->setEnabled(!Yesno);
    cdsFI_MovimentoAfterScroll();
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::cdsFI_MovimentoAfterScroll()
{
    const bool temLinhas = cdsFI_Movimento.active() && !cdsFI_Movimento.isEmpty();
    const int resp = temLinhas ? Inteiro("ID_Resp_Inclusao") : 0;
    lblResp_Inclusao->setText(resp > 0 ? Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ")
                                                                     + vx::sqlNumber(resp))
                                             .trimmed()
                                       : QString());
    Atualizar_Totais();
    const bool habilitar = !Editando() && Movimento_Atual() > 0;
    for (int tipo : Tipos_dos_Totais_do_Movimento)
        Botao_do_Tipo(tipo)->setEnabled(habilitar);
    lblMovto_Cancelamento->setVisible(false);
    edtMovto_Cancelamento->setVisible(false);
    const bool cancelado = temLinhas && Inteiro("ID_Movimento_Cancelamento") > 0;
    if (temLinhas && Inteiro("ID_Status_Movimento") == StatusMov::Finalizado && !cancelado) {
        btnCancelar_Movimento->setVisible(true);
    } else {
        btnCancelar_Movimento->setVisible(false);
        lblMovto_Cancelamento->setVisible(cancelado);
        edtMovto_Cancelamento->setVisible(cancelado);
    }
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Atualizar_Totais()
{
    const int movimento = Movimento_Atual();
    Totais = movimento > 0 ? Ler_Totais_Movimento(movimento) : Totais_Movimento();
    for (int tipo : Tipos_dos_Totais_do_Movimento)
        Total_do_Tipo(tipo)->setText(Formatar_Total_Movimento(Totais.Total(tipo)));
    lbTotal_Lancado->setText(Formatar_Total_Movimento(Totais.Lancado()));
    lbTotal_Recebido->setText(Formatar_Total_Movimento(Totais.Recebido()));
    lbTotal_Diferenca->setText(Formatar_Total_Movimento(Totais.Diferenca()));
    btnFinalizar->setVisible(movimento > 0 && Inteiro("ID_Status_Movimento") == StatusMov::Nao_Finalizado && Totais.Lados_Conferem());
}

bool Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Existem_Recebimentos_Lancados() const
{
    return Totais.Algum_Presente({Kind::Cheques_Recebidos, Kind::Dinheiro_Recebido, Kind::Baixa_Aviso_Credito, Kind::Credito_em_Conta,
                                  Kind::Solicitacao_Verba, Kind::Reativacao_Titulos_a_Receber, Kind::Titulos_de_Terceiros});
}

// ---- Include, alter, delete, confirm, cancel

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    edtData_do_Movimento->setFocus();
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::cdsFI_MovimentoAfterInsert()
{
    cdsFI_Movimento.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    cdsFI_Movimento.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(vx::now());
    cdsFI_Movimento.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
    cdsFI_Movimento.fieldByName(QStringLiteral("ID_Tipo_Movimento"))->setAsInteger(vx::domain::Tipo_Movimento::Baixa_Manual);
    cdsFI_Movimento.fieldByName(QStringLiteral("ID_Status_Movimento"))->setAsInteger(StatusMov::Nao_Finalizado);
    cdsFI_Movimento.fieldByName(QStringLiteral("Integrado_para_Contabilidade"))->setAsString(QStringLiteral("N"));
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::btnAlterarClick()
{
    if (Movimento_Atual() <= 0)
        return;
    if (Inteiro("ID_Status_Movimento") != StatusMov::Nao_Finalizado) {
        vx::information(QStringLiteral("Somente é Permitida a Alteração de Movimentos que estejam Não Finalizados!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::btnExcluirClick()
{
    if (Movimento_Atual() <= 0)
        return;
    if (Inteiro("ID_Status_Movimento") != StatusMov::Nao_Finalizado) {
        vx::information(QStringLiteral("Somente é Permitida a Exclusão de Movimentos que estejam Não Finalizados!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    cdsFI_MovimentoAfterScroll();
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::btnconfirmarClick()
{
    Atualizacao_OK = false;
    if (!Gravar_Controle_Atual())
        return;
    focusNextChild();
    const bool inserindo = cdsFI_Movimento.state() == vx::DataSetState::Insert;
    const vx::Field *data = cdsFI_Movimento.fieldByName(QStringLiteral("Data_do_Movimento"));
    if (data->isNull()) {
        vx::information(QStringLiteral("Obrigatório Informar a Data do Movimento"));
        return;
    }
    const QDate dia = data->asDate();
    if (!Verificar_Mes_Contabil_Disponivel(dia.year(), dia.month())) {
        vx::information(QStringLiteral("Não é Possível Efetuar a Inclusão ou a Alteração deste Movimento, pois o Ano/Mês Contábil não está disponível!"));
        return;
    }
    if (Verificar_Lancamentos_de_Encerramento(dia.year(), dia.month(), frmMain->Empresa_Atual)) {
        vx::information(kEncerramento);
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    if (Atualizacao_OK)
        Atualizar_Movimentos(inserindo);
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    cdsFI_MovimentoAfterScroll();
}

// ---- The search

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::btnFiltrarClick()
{
    QString filtro;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_FI_Baixa_Manual_Titulos"), this, {},
                                        [&](QWidget &w) { filtro = w.property("Sentenca_SQL_Filtro").toString(); });
    if (filtro.trimmed().isEmpty())
        return;
    Sentenca_SQL_Atual = filtro;
    Atualizar_Movimentos(false);
}

// ---- The kind buttons

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Botao_de_Lancamento(int ID_Tipo_Movimento_Item)
{
    const bool visualizar = Existem_Recebimentos_Lancados();
    switch (ID_Tipo_Movimento_Item) {
    case Kind::Inclusao_Aviso_Credito:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Incluidos"), ID_Tipo_Movimento_Item, visualizar);
        break;
    case Kind::Receitas_Diversas:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta"), ID_Tipo_Movimento_Item, visualizar);
        break;
    default:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"), ID_Tipo_Movimento_Item, visualizar);
        break;
    }
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Botao_de_Recebimento(int ID_Tipo_Movimento_Item)
{
    const int movimento = Movimento_Atual();
    const QString recusa = Recusa_do_Recebimento(ID_Tipo_Movimento_Item, Totais, Existem_Titulos_Lancados(movimento),
                                                 [movimento] { return Existe_Apenas_Um_Terceiro_Lancado(movimento); });
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    switch (ID_Tipo_Movimento_Item) {
    case Kind::Reativacao_Titulos_a_Receber:
        if (Reativacao_Permitida())
            Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"), ID_Tipo_Movimento_Item, false);
        break;
    case Kind::Baixa_Aviso_Credito:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"), ID_Tipo_Movimento_Item, false);
        break;
    case Kind::Cheques_Recebidos:
    case Kind::Titulos_de_Terceiros:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Incluidos"), ID_Tipo_Movimento_Item, false);
        break;
    case Kind::Solicitacao_Verba: {
        // The funding requests' window knows its kind of line: it takes the movement alone.
        const int movimento = Movimento_Atual();
        vx::WindowRegistry::instance().open(QStringLiteral("Tfrm_Movto_Financeiro_SV_Selecionadas"), this,
                                            [movimento](QWidget &w) { w.setProperty("ID_Movimento", movimento); });
        Atualizar_Totais();
        break;
    }
    default:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta"), ID_Tipo_Movimento_Item, false);
        break;
    }
}

QString Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Recusa_do_Recebimento(int ID_Tipo_Movimento_Item, const Totais_Movimento &Totais,
                                                                            bool Existem_Titulos, const std::function<bool()> &Apenas_Um_Terceiro)
{
    const int tipo = ID_Tipo_Movimento_Item;
    if (Totais.Lancado().sign() <= 0)
        return tipo == Kind::Cheques_Recebidos || tipo == Kind::Reativacao_Titulos_a_Receber
                   ? QStringLiteral("É necessário Efetuar um Lançamento antes do Lançar um Recebimento!")
                   : QStringLiteral("É Necessário Efetuar um Lançamento antes do Lançar um Recebimento!");
    const bool reativacao = Totais.Presente(Kind::Reativacao_Titulos_a_Receber);
    switch (tipo) {
    case Kind::Cheques_Recebidos:
        if (Totais.Algum_Presente({Kind::Baixa_Aviso_Credito, Kind::Titulos_de_Terceiros, Kind::Reativacao_Titulos_a_Receber}))
            return QStringLiteral("Não é Possível Fazer Este Tipo de Recebimento, existe Baixa de Aviso de Crédito, Títulos de Terceiros ou "
                                  "Reativação de Títulos à Receber!!!");
        if (Existem_Titulos && !Apenas_Um_Terceiro())
            return QStringLiteral("Somente é permitido Recebimento em Cheque quando existir apenas um Terceiro Lançado");
        return {};
    case Kind::Dinheiro_Recebido:
    case Kind::Credito_em_Conta:
        return reativacao ? kReativacao_Presente : QString();
    case Kind::Baixa_Aviso_Credito:
        if (reativacao)
            return kReativacao_Presente;
        if (Totais.Algum_Presente({Kind::Cheques_Recebidos, Kind::Titulos_de_Terceiros}))
            return kCheque_ou_Terceiros;
        if (!Apenas_Um_Terceiro())
            return QStringLiteral("Somente é Permitido Baixar Aviso de Crédito quando existir apenas um Terceiro Lançado");
        return {};
    case Kind::Titulos_de_Terceiros:
        if (reativacao)
            return kReativacao_Presente;
        if (Totais.Algum_Presente({Kind::Baixa_Aviso_Credito, Kind::Cheques_Recebidos}))
            return QStringLiteral("Não é possível fazer este tipo de Recebimento, existe Recebimentos em Cheque ou Baixa de Aviso de Crédito");
        if (!Apenas_Um_Terceiro())
            return QStringLiteral("Somente é permitido efetuar a inclusão de Títulos de Terceiro quando existir apenas um Terceiro lançado");
        return {};
    case Kind::Solicitacao_Verba:
        if (reativacao)
            return kReativacao_Presente;
        if (Totais.Algum_Presente({Kind::Cheques_Recebidos, Kind::Titulos_de_Terceiros}))
            return kCheque_ou_Terceiros;
        if (!Apenas_Um_Terceiro())
            return QStringLiteral("Somente é Permitido Baixar Solicitação de Verba quando existir apenas um Terceiro Lançado");
        return {};
    case Kind::Reativacao_Titulos_a_Receber:
        // Only write-offs of kind 4 may go with a reactivation.
        if (Totais.Algum_Presente({Kind::Inclusao_Aviso_Credito, Kind::Receitas_Diversas, Kind::Baixa_Aviso_Debito, Kind::Cheques_Recebidos,
                                   Kind::Dinheiro_Recebido, Kind::Baixa_Aviso_Credito, Kind::Credito_em_Conta, Kind::Titulos_de_Terceiros,
                                   Kind::Solicitacao_Verba}))
            return QStringLiteral("Este tipo de Recebimento é exclusivo para reativação de títulos baixados contra Cheques Recebidos, não sendo "
                                  "possível utilizá-lo em conjunto com os demais tipos de Lançamentos e Recebimentos!!!");
        return {};
    default:
        return {};
    }
}

bool Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Reativacao_Permitida()
{
    const QString baixados = QStringLiteral("  From FI_Movimento_Item_Titulo X, FI_Movimento_Item I, FI_Titulo T"
                                            "  Where X.ID_Movimento = %1    and I.ID_Movimento = X.ID_Movimento    and I.ID_Movimento_Item = X.ID_Movimento_Item"
                                            "    and I.ID_Tipo_Movimento_Item = %2    and T.ID_Titulo = X.ID_Titulo    and T.ID_Especie_Titulo %3 %4")
                                 .arg(vx::sqlNumber(Movimento_Atual()), vx::sqlNumber(Kind::Baixa_Titulos_a_Receber));
    const int cheque = vx::domain::Especie_Titulo::Cheque_a_Receber;
    if (Select_Generico_Valor_SFI(QStringLiteral("Select Count(*)") + baixados.arg(QStringLiteral("<>"), vx::sqlNumber(cheque))).trimmed().toInt() > 0) {
        vx::information(QStringLiteral("Somente é permitido Reativar Títulos à Receber se forem selecionados somente Cheques à Receber para serem baixados!!!"));
        return false;
    }
    if (Select_Generico_Valor_SFI(QStringLiteral("Select Count(Distinct T.ID_Movimento_Origem)") + baixados.arg(QStringLiteral("="), vx::sqlNumber(cheque)))
            .trimmed()
            .toInt()
        >= 2) {
        vx::information(QStringLiteral("Somente é permitido Reativar Títulos à Receber se todos os Cheques à Receber selecionados forem provindos do "
                                       "mesmo Movimento de Origem!!!"));
        return false;
    }
    return true;
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Abrir_Janela_do_Movimento(const QString &Janela, int ID_Tipo_Movimento_Item, bool Apenas_Visualizar)
{
    const int movimento = Movimento_Atual();
    vx::WindowRegistry::instance().open(Janela, this, [=](QWidget &w) {
        w.setProperty("ID_Movimento", movimento);
        w.setProperty("ID_Tipo_Movimento", vx::domain::Tipo_Movimento::Baixa_Manual);
        w.setProperty("ID_Tipo_Movimento_Item", ID_Tipo_Movimento_Item);
        w.setProperty("Apenas_Visualizar_Lancamentos", Apenas_Visualizar);
    });
    Atualizar_Totais();
}

// ---- Finalise and cancel

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::btnFinalizarClick()
{
    const int movimento = Movimento_Atual();
    if (movimento <= 0 || !Verificar_Impressao_Digital(this))
        return;
    if (!vx::confirm(QStringLiteral("Deseja Realmente Finalizar o Movimento?")))
        return;
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, Comando_Finalizar_Movimento(movimento, Inteiro("ID_Empresa")));
    if (resposta.Texto.trimmed().isEmpty()) {
        Mostrar_Relatorio_do_Movimento(movimento);
    } else if (const QString mensagem = Mensagem_de_Retorno(resposta); !mensagem.isEmpty()) {
        vx::information(mensagem);
    }
    Atualizar_Movimentos(false);
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::btnCancelar_MovimentoClick()
{
    const int movimento = Movimento_Atual();
    if (movimento <= 0)
        return;
    const QDate dia = cdsFI_Movimento.fieldByName(QStringLiteral("Data_do_Movimento"))->asDate();
    if (!Verificar_Mes_Contabil_Disponivel(dia.year(), dia.month())) {
        vx::information(QStringLiteral("Não é Possível Efetuar o Cancelamento deste Movimento, pois o Ano/Mês Contábil não está Disponível!"));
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
    Motivo_Cancelamento = vx::inputBox(QStringLiteral("Motivo de Cancelamento do Título"), QStringLiteral("Informe o Motivo :")).value_or(QString());
    if (Motivo_Cancelamento.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser Informado o Motivo do Cancelamento do Movimento!"));
        return;
    }
    const Resposta_Comando resposta =
        Executar_Comando(Enviar_Comando_SFI, Comando_Cancelar_Movimento(movimento, frmMain->Entidade_Atual, Motivo_Cancelamento));
    if (!resposta.Texto.trimmed().isEmpty()) {
        if (const QString mensagem = Mensagem_de_Retorno(resposta); !mensagem.isEmpty())
            vx::information(mensagem);
        else if (const int reverso = Numero_da_Resposta(resposta, "id_movimento_cancelamento"); reverso > 0)
            Mostrar_Relatorio_do_Movimento(reverso);
    }
    Atualizar_Movimentos(false);
}

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Mostrar_Relatorio_do_Movimento(int ID_Movimento)
{
    vx::WindowRegistry::instance().open(QStringLiteral("TrptFI_Movimento"), this,
                                        [ID_Movimento](QWidget &w) { w.setProperty("ID_Movimento_Selecionado", ID_Movimento); });
}

// ---- Private routines

int Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Movimento_Atual() const
{
    return cdsFI_Movimento.active() && !cdsFI_Movimento.isEmpty() ? Inteiro("ID_Movimento") : 0;
}

int Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Inteiro(const char *Campo) const
{
    const vx::Field *f = cdsFI_Movimento.fieldByName(QString::fromLatin1(Campo));
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

QPushButton *Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Botao_do_Tipo(int ID_Tipo_Movimento_Item) const
{
    QPushButton *const botoes[] = {btnBaixa_Titulos_a_Receber, btnIncluir_Aviso_Credito, btnReceitas, btnBaixar_Aviso_Debito, btnCheque, btnDinheiro,
                                   btnBaixa_Aviso_Credito, btnCredito_Conta, btnTitulos_Terceiros, btnSolicitacao_Verba,
                                   btnReativacao_de_Titulos_a_Receber};
    for (std::size_t i = 0; i < Tipos_dos_Totais_do_Movimento.size(); ++i)
        if (Tipos_dos_Totais_do_Movimento[i] == ID_Tipo_Movimento_Item)
            return botoes[i];
    return nullptr;
}

QLabel *Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Total_do_Tipo(int ID_Tipo_Movimento_Item) const
{
    QLabel *const totais[] = {lblTotal_Titulos_Contas_a_Receber, lblTotal_Inclusao_Aviso_Credito, lblTotal_Receitas, lblTotal_Baixas_Aviso_Debito,
                              lblTotal_Cheque, lblTotal_Dinheiro, lblTotal_Baixa_Aviso_Credito, lblTotal_Credito_em_Conta, lblTotal_Titulos_Terceiros,
                              lblTotal_Solicitacao_Verba, lblTotal_Reativacao_de_Titulos_a_Receber};
    for (std::size_t i = 0; i < Tipos_dos_Totais_do_Movimento.size(); ++i)
        if (Tipos_dos_Totais_do_Movimento[i] == ID_Tipo_Movimento_Item)
            return totais[i];
    return nullptr;
}

void registerWindows_Ufrm_Movto_Financeiro_Baixa_Manual_de_Titulos()
{
    vx::registerWindow<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>(QStringLiteral("Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos"));
}
