/*
 * The window posts a manual write-off in two halves, entries on one side and the receipts that
 * cover them on the other, with a button and a running total for each kind. A receipt button first
 * asks Recusa_do_Recebimento whether the kind may join what is already posted; a reactivation must
 * also pass the database checks of Reativacao_Permitida. When nothing objects,
 * Abrir_Janela_do_Tipo opens the window that handles the kind. The movement, its totals and the
 * common controls come from the base class, and two parallel arrays lead from a kind to its button
 * and label.
 */
#include "client/finance/Ufrm_Movto_Financeiro_Baixa_Manual_de_Titulos.h"

#include "client/shell/Select_Generico.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace Kind = vx::domain::Tipo_Movimento_Item;

// Shared by the receipt kinds that are refused for the sole reason that a reactivation is present;
// cheques have a longer text of their own.
const QString kReativacao_Presente =
    QStringLiteral("Não é possível fazer este tipo de Recebimento quando existem lançamentos de Reativação de Títulos à Receber!!!");
// Used both for settling a credit notice and for settling a funding request, which exclude the
// same two receipt kinds.
const QString kCheque_ou_Terceiros =
    QStringLiteral("Não é Possível Fazer Este Tipo de Recebimento, existe Recebimentos em Cheque ou Títulos de Terceiros");

} // namespace

// The base gets the movement type, the kinds it totals and three texts: the refusal to include or
// change, the refusal to cancel, and the prompt for the reason. The widgets particular to this
// type are built in the body.
Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos(QWidget *owner)
    : Tfrm_Movto_Financeiro_Padrao(owner, vx::domain::Tipo_Movimento::Baixa_Manual, Tipos_dos_Totais_do_Movimento, 4,
                                   {QStringLiteral("Não é Possível Efetuar a Inclusão ou a Alteração deste Movimento, pois o Ano/Mês Contábil não está disponível!"),
                                    QStringLiteral("Não é Possível Efetuar o Cancelamento deste Movimento, pois o Ano/Mês Contábil não está Disponível!"),
                                    QStringLiteral("Informe o Motivo :")})
{
    setObjectName(QStringLiteral("frm_Movto_Financeiro_Baixa_Manual_de_Titulos"));
    setWindowTitle(QStringLiteral("Baixa Manual de Títulos"));
    auto form = Criar_Cabecalho();
    // Linha_do_Tipo is called without an object, so a plain pointer to it serves as a short name
    // for the eleven rows below.
    const auto tipo = &Tfrm_Movto_Financeiro_Padrao::Linha_do_Tipo;
    auto lados = form.row();
    auto lancamentos = lados.layout().group(QStringLiteral("gbLancamentos"), QStringLiteral("Lançamentos"));
    // Each row passes the member pointers of its button and its total label, which Botao_do_Tipo
    // and Total_do_Tipo later look up. A new kind therefore needs a row here and a place in both
    // of those arrays.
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
    // The receipts call Botao_de_Recebimento and not Botao_de_Lancamento, because a receipt
    // depends on what has already been posted.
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
    // Watch the names: lblTotal_ is the fixed caption and lbTotal_, with one letter less, is the
    // label that holds the amount. Only the amount labels are kept in members.
    totais.layout().label(QStringLiteral("lblTotal_Lancado"), QStringLiteral("Total Lançado ........... :"));
    lbTotal_Lancado = totais.layout().label(QStringLiteral("lbTotal_Lancado"), QStringLiteral("0,00"));
    totais.layout().label(QStringLiteral("lblTotal_Recebido"), QStringLiteral("Total Recebido ........... :"));
    lbTotal_Recebido = totais.layout().label(QStringLiteral("lbTotal_Recebido"), QStringLiteral("0,00"));
    totais.layout().label(QStringLiteral("lblTotal_Diferenca"), QStringLiteral("Diferença Atual:"));
    lbTotal_Diferenca = totais.layout().label(QStringLiteral("lbTotal_Diferenca"), QStringLiteral("0,00"));
    totais.stretch();
    Criar_Botoes_do_Movimento(totais.layout(), QStringLiteral("Finalizar"), QStringLiteral("Cancelar"));
    form.stretch();

    // Comes last, when the buttons and labels above exist. Done from the base's constructor, it
    // would find them still null, and virtual calls would not yet reach this class.
    Abrir_Movimentos();
}

// ---- The kind buttons

void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Botao_de_Recebimento(int ID_Tipo_Movimento_Item)
{
    // The movement is read once, so the check for posted titles and the third party test in the
    // lambda refer to the same one.
    const int movimento = Movimento_Atual();
    // The third party test is passed as a function, so it runs only if the rules get as far as
    // needing it. Whether titles are posted is worked out beforehand for each click.
    const QString recusa = Recusa_do_Recebimento(ID_Tipo_Movimento_Item, Totais, Existem_Titulos_Lancados(movimento),
                                                 [movimento] { return Existe_Apenas_Um_Terceiro_Lancado(movimento); });
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    // Reativacao_Permitida shows its own message, so a refusal here just returns. It comes after
    // the rules on the totals, which spare its queries when they already refuse.
    if (ID_Tipo_Movimento_Item == Kind::Reativacao_Titulos_a_Receber && !Reativacao_Permitida())
        return;
    Abrir_Janela_do_Tipo(ID_Tipo_Movimento_Item, false);
}

// Chooses the window by how the kind is entered: kinds that settle or reactivate existing titles
// share one window, kinds that bring in new titles or cheques share another, and plain amounts go
// to the account window. Apenas_Visualizar is passed on unchanged, and the receipt button passes
// false.
void Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Abrir_Janela_do_Tipo(int ID_Tipo_Movimento_Item, bool Apenas_Visualizar)
{
    const int tipo = ID_Tipo_Movimento_Item;
    switch (tipo) {
    case Kind::Baixa_Titulos_a_Receber:
    case Kind::Baixa_Aviso_Debito:
    case Kind::Baixa_Aviso_Credito:
    case Kind::Reativacao_Titulos_a_Receber:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"), tipo, Apenas_Visualizar);
        break;
    case Kind::Inclusao_Aviso_Credito:
    case Kind::Cheques_Recebidos:
    case Kind::Titulos_de_Terceiros:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Incluidos"), tipo, Apenas_Visualizar);
        break;
    // Funding requests have an opening method of their own, which needs no kind because it serves
    // this one alone.
    case Kind::Solicitacao_Verba:
        Abrir_Solicitacoes_de_Verba(Apenas_Visualizar);
        break;
    default: // sundry receipts, cash, credit in an account
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta"), tipo, Apenas_Visualizar);
        break;
    }
}

// Decides from its arguments alone and shows nothing: the result is the text of the first rule
// that fails, or an empty string when the receipt may go ahead. The parameter Totais hides the
// member of the same name, so the rules judge the totals that were passed in.
QString Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Recusa_do_Recebimento(int ID_Tipo_Movimento_Item, const Totais_Movimento &Totais,
                                                                            bool Existem_Titulos, const std::function<bool()> &Apenas_Um_Terceiro)
{
    const int tipo = ID_Tipo_Movimento_Item;
    // A receipt needs something to cover, so a posted total of 0.00 or less is refused for each
    // kind, while 0.01 goes on to the rules below. The two texts differ only in the capital of one
    // word.
    if (Totais.Lancado().sign() <= 0)
        return tipo == Kind::Cheques_Recebidos || tipo == Kind::Reativacao_Titulos_a_Receber
                   ? QStringLiteral("É necessário Efetuar um Lançamento antes do Lançar um Recebimento!")
                   : QStringLiteral("É Necessário Efetuar um Lançamento antes do Lançar um Recebimento!");
    const bool reativacao = Totais.Presente(Kind::Reativacao_Titulos_a_Receber);
    switch (tipo) {
    case Kind::Cheques_Recebidos:
        // Cheques exclude three other kinds, and one message names them all, so the reactivation
        // needs no separate test here.
        if (Totais.Algum_Presente({Kind::Baixa_Aviso_Credito, Kind::Titulos_de_Terceiros, Kind::Reativacao_Titulos_a_Receber}))
            return QStringLiteral("Não é Possível Fazer Este Tipo de Recebimento, existe Baixa de Aviso de Crédito, Títulos de Terceiros ou "
                                  "Reativação de Títulos à Receber!!!");
        // The third party matters for a cheque only when titles are posted. Without titles the
        // condition stops at its first half and the function is not called; the other kinds that
        // have this rule ask it regardless.
        if (Existem_Titulos && !Apenas_Um_Terceiro())
            return QStringLiteral("Somente é permitido Recebimento em Cheque quando existir apenas um Terceiro Lançado");
        return {};
    case Kind::Dinheiro_Recebido:
    case Kind::Credito_em_Conta:
        // Cash and credit in an account may be combined with the other receipts; a reactivation is
        // the one thing that bars them.
        return reativacao ? kReativacao_Presente : QString();
    case Kind::Baixa_Aviso_Credito:
        if (reativacao)
            return kReativacao_Presente;
        // Together with the cases for cheques and third-party titles this keeps the three kinds
        // apart, whichever of them was posted first.
        if (Totais.Algum_Presente({Kind::Cheques_Recebidos, Kind::Titulos_de_Terceiros}))
            return kCheque_ou_Terceiros;
        // Placed after the tests on the totals, since these need no call to the function and may
        // already have settled the answer.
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
        // The order decides which message the user sees: with both a reactivation and a cheque
        // present, the reactivation is the one reported.
        if (reativacao)
            return kReativacao_Presente;
        if (Totais.Algum_Presente({Kind::Cheques_Recebidos, Kind::Titulos_de_Terceiros}))
            return kCheque_ou_Terceiros;
        if (!Apenas_Um_Terceiro())
            return QStringLiteral("Somente é Permitido Baixar Solicitação de Verba quando existir apenas um Terceiro Lançado");
        return {};
    // The list names nine of the window's eleven kinds. The two left out are the write-off of
    // receivable titles, which a reactivation goes with, and the reactivation itself, so one
    // already posted does not bar opening its window again.
    case Kind::Reativacao_Titulos_a_Receber:
        // Only write-offs of kind 4 may go with a reactivation.
        if (Totais.Algum_Presente({Kind::Inclusao_Aviso_Credito, Kind::Receitas_Diversas, Kind::Baixa_Aviso_Debito, Kind::Cheques_Recebidos,
                                   Kind::Dinheiro_Recebido, Kind::Baixa_Aviso_Credito, Kind::Credito_em_Conta, Kind::Titulos_de_Terceiros,
                                   Kind::Solicitacao_Verba}))
            return QStringLiteral("Este tipo de Recebimento é exclusivo para reativação de títulos baixados contra Cheques Recebidos, não sendo "
                                  "possível utilizá-lo em conjunto com os demais tipos de Lançamentos e Recebimentos!!!");
        return {};
    // A kind without a rule of its own needs nothing beyond the positive total checked at the top.
    default:
        return {};
    }
}

// Looks at the receivable titles written off in the current movement and requires that they are
// all cheques and come from a single origin movement. It tells the user which condition failed and
// returns false; a movement that meets both returns true.
bool Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Reativacao_Permitida()
{
    // Both counts share this text. The first arg call fills %1 and %2 and leaves %3 and %4, which
    // each query then fills with its own comparison: "<>" and the cheque kind to find other
    // titles, "=" and the same kind to find the cheques.
    const QString baixados = QStringLiteral("  From FI_Movimento_Item_Titulo X, FI_Movimento_Item I, FI_Titulo T"
                                            "  Where X.ID_Movimento = %1    and I.ID_Movimento = X.ID_Movimento    and I.ID_Movimento_Item = X.ID_Movimento_Item"
                                            "    and I.ID_Tipo_Movimento_Item = %2    and T.ID_Titulo = X.ID_Titulo    and T.ID_Especie_Titulo %3 %4")
                                 .arg(vx::sqlNumber(Movimento_Atual()), vx::sqlNumber(Kind::Baixa_Titulos_a_Receber));
    const int cheque = vx::domain::Especie_Titulo::Cheque_a_Receber;
    // One title of another kind is enough to refuse: two cheques and one invoice give a count of
    // 1, while cheques alone give 0 and pass.
    if (Select_Generico_Valor_SFI(QStringLiteral("Select Count(*)") + baixados.arg(QStringLiteral("<>"), vx::sqlNumber(cheque))).trimmed().toInt() > 0) {
        vx::information(QStringLiteral("Somente é permitido Reativar Títulos à Receber se forem selecionados somente Cheques à Receber para serem baixados!!!"));
        return false;
    }
    // Counts different origins, not cheques. Three cheques from movements 10, 10 and 12 give 2 and
    // are refused, while three from movement 10 give 1 and pass. The title selection relies on
    // this, as it looks up one origin movement for the whole reactivation.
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

// ---- The kinds' controls

QString Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Janela_de_Procura() const
{
    // The registered name of the search window that belongs to this type of movement.
    return QStringLiteral("TfrmProcura_FI_Baixa_Manual_Titulos");
}

// The array holds bare pointers, so a kind finds its button by position. The order has to match
// that of Total_do_Tipo, or a kind would get the button of one row and the total of another.
QPushButton *Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Botao_do_Tipo(int ID_Tipo_Movimento_Item) const
{
    QPushButton *const botoes[] = {btnBaixa_Titulos_a_Receber, btnIncluir_Aviso_Credito, btnReceitas, btnBaixar_Aviso_Debito, btnCheque, btnDinheiro,
                                   btnBaixa_Aviso_Credito, btnCredito_Conta, btnTitulos_Terceiros, btnSolicitacao_Verba,
                                   btnReativacao_de_Titulos_a_Receber};
    return Controle_do_Tipo<QPushButton>(botoes, ID_Tipo_Movimento_Item);
}

// The same eleven kinds in the same order as in Botao_do_Tipo; a kind added, removed or moved in
// one array has to be changed in the other too.
QLabel *Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Total_do_Tipo(int ID_Tipo_Movimento_Item) const
{
    QLabel *const totais[] = {lblTotal_Titulos_Contas_a_Receber, lblTotal_Inclusao_Aviso_Credito, lblTotal_Receitas, lblTotal_Baixas_Aviso_Debito,
                              lblTotal_Cheque, lblTotal_Dinheiro, lblTotal_Baixa_Aviso_Credito, lblTotal_Credito_em_Conta, lblTotal_Titulos_Terceiros,
                              lblTotal_Solicitacao_Verba, lblTotal_Reativacao_de_Titulos_a_Receber};
    return Controle_do_Tipo<QLabel>(totais, ID_Tipo_Movimento_Item);
}

// Has to run before the window is opened by name, since the registry finds the class through this
// text.
void registerWindows_Ufrm_Movto_Financeiro_Baixa_Manual_de_Titulos()
{
    vx::registerWindow<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>(QStringLiteral("Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos"));
}
