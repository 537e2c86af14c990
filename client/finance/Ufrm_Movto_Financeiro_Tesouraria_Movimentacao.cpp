/*
 * Builds the treasury movement window on top of a shared base: one column of entry kinds, one
 * column of payment kinds, and the labels for both totals and their difference. The base supplies
 * the header, the action buttons and the handler of the entry buttons; this class answers, through
 * its overrides, which button, label and sub-window belong to a kind. A payment click takes a
 * longer path than an entry click: it is first judged against the totals of the current movement,
 * and only an accepted one opens its sub-window.
 */
#include "client/finance/Ufrm_Movto_Financeiro_Tesouraria_Movimentacao.h"

#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace Kind = vx::domain::Tipo_Movimento_Item;

} // namespace

// The base receives what differs between movement windows: the movement type, the list of kinds
// and the texts it shows. No control exists yet while the base constructor runs, so everything
// that touches a button or a label waits for the body below.
Tfrm_Movto_Financeiro_Tesouraria_Movimentacao::Tfrm_Movto_Financeiro_Tesouraria_Movimentacao(QWidget *owner)
    : Tfrm_Movto_Financeiro_Padrao(owner, vx::domain::Tipo_Movimento::Tesouraria, Tipos_dos_Totais_da_Tesouraria, 7,
                                   {QStringLiteral("Não é Possível Efetuar a Inclusão ou a Alteração deste Movimento, pois o Ano/Mês Contábil não esta disponível!"),
                                    QStringLiteral("Não é possível efetuar o Cancelamento deste Movimento, pois o Ano/Mês Contábil não esta disponível!"),
                                    QStringLiteral("Informe o motivo :")})
{
    setObjectName(QStringLiteral("frm_Movto_Financeiro_Tesouraria_Movimentacao"));
    setWindowTitle(QStringLiteral("Tesouraria - Movimentação"));
    auto form = Criar_Cabecalho();

    auto totais = form.row();
    totais.layout().label(QStringLiteral("lblDiferenca_Atual"), QStringLiteral("Diferença Atual:"));
    // Handed to the base through Total_Diferenca(), as lblTotLanc and lblTotRec are through their
    // own overrides; the "0,00" is only the text shown until a total is written.
    LbDifRec = totais.layout().label(QStringLiteral("LbDifRec"), QStringLiteral("0,00"));
    totais.stretch();
    Criar_Botoes_do_Movimento(totais.layout(), QStringLiteral("&Finalizar"), QStringLiteral("&Cancelar"));

    // Linha_do_Tipo is a static member, so its address is a plain function pointer, callable
    // without an object. It fills the button and label members passed to it, which is why the
    // commissions' pair can be disabled right after its row is made.
    const auto tipo = &Tfrm_Movto_Financeiro_Padrao::Linha_do_Tipo;
    auto lados = form.row();
    auto lancamentos = lados.layout().group(QStringLiteral("gbLancamentos"), QStringLiteral("Lançamentos"));
    // The entry rows call the base's Botao_de_Lancamento, without the refusal rules that the
    // payment rows go through.
    tipo(lancamentos, QStringLiteral("btnTitulos_a_Pagar"), QStringLiteral("Baixar Títulos à Pagar"), QStringLiteral("lblBaixa_Titulos_a_Pagar"),
         btnTitulos_a_Pagar, lblBaixa_Titulos_a_Pagar, [this] { Botao_de_Lancamento(Kind::Baixa_Titulos_a_Pagar); });
    tipo(lancamentos, QStringLiteral("btnIncluir_Aviso_Debito"), QStringLiteral("Incluir Aviso de Débito"), QStringLiteral("lblIncluir_Aviso_Debito"),
         btnIncluir_Aviso_Debito, lblIncluir_Aviso_Debito, [this] { Botao_de_Lancamento(Kind::Inclusao_Aviso_Debito); });
    tipo(lancamentos, QStringLiteral("btnDespesas_Diversas"), QStringLiteral("Despesas Diversas"), QStringLiteral("lblDespesas_Diversas"),
         btnDespesas_Diversas, lblDespesas_Diversas, [this] { Botao_de_Lancamento(Kind::Despesas_Diversas); });
    tipo(lancamentos, QStringLiteral("btnCredito_em_Conta"), QStringLiteral("Crédito em Conta"), QStringLiteral("lblCredito_em_Conta"),
         btnCredito_em_Conta, lblCredito_em_Conta, [this] { Botao_de_Lancamento(Kind::Credito_em_Conta); });
    tipo(lancamentos, QStringLiteral("btnBaixa_Solicit_Verba"), QStringLiteral("Baixar Sol. de Verba"), QStringLiteral("lblBaixa_Solicitacao_Verba"),
         btnBaixa_Solicit_Verba, lblBaixa_Solicitacao_Verba, [this] { Botao_de_Lancamento(Kind::Solicitacao_Verba); });
    tipo(lancamentos, QStringLiteral("btnBaixa_Aviso_Credito"), QStringLiteral("Baixar Aviso de Crédito"), QStringLiteral("lblBaixa_Aviso_Credito"),
         btnBaixa_Aviso_Credito, lblBaixa_Aviso_Credito, [this] { Botao_de_Lancamento(Kind::Baixa_Aviso_Credito); });
    // Commissions are not settled here: the button and its total stay disabled.
    tipo(lancamentos, QStringLiteral("btnBaixa_Comissoes"), QStringLiteral("Baixar Comissões"), QStringLiteral("lblBaixa_Comissoes"),
         btnBaixa_Comissoes, lblBaixa_Comissoes, [] {});
    btnBaixa_Comissoes->setEnabled(false);
    lblBaixa_Comissoes->setEnabled(false);
    auto lancado = lancamentos.row();
    lancado.label(QStringLiteral("lblTotal_Lancado"), QStringLiteral("Total Lançado ........... :"));
    lancado.stretch();
    lblTotLanc = lancado.label(QStringLiteral("lblTotLanc"), QStringLiteral("0,00"));
    lancamentos.stretch();

    auto pagamentos = lados.layout().group(QStringLiteral("gbPagamentos"), QStringLiteral("Pagamentos"));
    // The payment rows call Botao_de_Pagamento, which may refuse the click. A new payment kind
    // added here also needs its place in both control arrays below and, if it has its own
    // sub-window, a case in Abrir_Janela_do_Tipo.
    tipo(pagamentos, QStringLiteral("btnEmissao_Cheque"), QStringLiteral("Emissão de Cheque"), QStringLiteral("lblEmissao_Cheque"), btnEmissao_Cheque,
         lblEmissao_Cheque, [this] { Botao_de_Pagamento(Kind::Cheques_Emitidos); });
    tipo(pagamentos, QStringLiteral("btnDinheiro"), QStringLiteral("em Dinheiro"), QStringLiteral("lblDinheiro"), btnDinheiro, lblDinheiro,
         [this] { Botao_de_Pagamento(Kind::Pagamento_em_Dinheiro); });
    tipo(pagamentos, QStringLiteral("btnBaixa_Aviso_Debito"), QStringLiteral("Baixar Aviso de Débito"), QStringLiteral("lblBaixa_Aviso_Debito"),
         btnBaixa_Aviso_Debito, lblBaixa_Aviso_Debito, [this] { Botao_de_Pagamento(Kind::Baixa_Aviso_Debito); });
    // The account debit travels under the kind Receitas_Diversas; code that looks for this button
    // or its total must use that kind.
    tipo(pagamentos, QStringLiteral("btnDebito_em_Conta"), QStringLiteral("Débito em Conta"), QStringLiteral("lblDebito_em_Conta"), btnDebito_em_Conta,
         lblDebito_em_Conta, [this] { Botao_de_Pagamento(Kind::Receitas_Diversas); });
    tipo(pagamentos, QStringLiteral("btnBaixa_de_Titulos_a_Receber"), QStringLiteral("em Títulos a Receber"), QStringLiteral("lblTitulos_a_Receber"),
         btnBaixa_de_Titulos_a_Receber, lblTitulos_a_Receber, [this] { Botao_de_Pagamento(Kind::Baixa_Titulos_a_Receber); });
    tipo(pagamentos, QStringLiteral("btnIncluir_Aviso_Credito"), QStringLiteral(" Incluir Aviso de Crédito"),
         QStringLiteral("lblIncluir_Aviso_de_Credito"), btnIncluir_Aviso_Credito, lblIncluir_Aviso_de_Credito,
         [this] { Botao_de_Pagamento(Kind::Inclusao_Aviso_Credito); });
    auto pago = pagamentos.row();
    pago.label(QStringLiteral("lblTotal_Pago"), QStringLiteral("Total Pago ........... :"));
    pago.stretch();
    lblTotRec = pago.label(QStringLiteral("lblTotRec"), QStringLiteral("0,00"));
    pagamentos.stretch();
    lados.stretch();
    form.stretch();

    // Must stay last: the buttons and labels above have to exist before movements are opened.
    // Virtual calls made from a constructor body already reach this class's overrides, and those
    // return the members just filled.
    Abrir_Movimentos();
}

// ---- The kind buttons

void Tfrm_Movto_Financeiro_Tesouraria_Movimentacao::Habilitar_Botoes_de_Lancamento(bool Habilitar)
{
    // For a user with this behaviour and a movement on screen, the kind alone decides each button
    // and Habilitar is not consulted. Without an open, non-empty movement the restriction does not
    // apply and the base decides.
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Tesouraria_Somente_Avisos_Debito, false) && cdsFI_Movimento.active()
        && !cdsFI_Movimento.isEmpty()) {
        // Kinds without a button come back as null and are skipped. Of the others, only the debit
        // notice inclusion and the account debit end enabled, so a call with Habilitar true still
        // leaves cheques and cash disabled.
        for (int tipo : Tipos_dos_Totais_da_Tesouraria)
            if (QPushButton *b = Botao_do_Tipo(tipo))
                b->setEnabled(tipo == Kind::Inclusao_Aviso_Debito || tipo == Kind::Receitas_Diversas);
        // Returning here keeps the base from enabling the other buttons again.
        return;
    }
    Tfrm_Movto_Financeiro_Padrao::Habilitar_Botoes_de_Lancamento(Habilitar);
}

// Refuses or opens, never both: a non-empty text is shown and ends the click, an empty one opens
// the sub-window for editing.
void Tfrm_Movto_Financeiro_Tesouraria_Movimentacao::Botao_de_Pagamento(int ID_Tipo_Movimento_Item)
{
    const int movimento = Movimento_Atual();
    // The third-party check is passed as a function, so it runs only if a rule reaches it. The
    // movement is captured by value, and the check therefore concerns the movement that was
    // current at the click.
    const QString recusa = Recusa_do_Pagamento(ID_Tipo_Movimento_Item, Totais, [movimento] { return Existe_Apenas_Um_Terceiro_Lancado(movimento); });
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    Abrir_Janela_do_Tipo(ID_Tipo_Movimento_Item, false);
}

// Decides from its arguments alone, without reading the window, so it can be called without one.
// The rules run from general to particular and the first that fails gives the message. With
// entries of 150,00, a cheque is accepted at once, while a debit notice write-off must still pass
// the two rules of its own case.
QString Tfrm_Movto_Financeiro_Tesouraria_Movimentacao::Recusa_do_Pagamento(int ID_Tipo_Movimento_Item, const Totais_Movimento &Totais,
                                                                          const std::function<bool()> &Apenas_Um_Terceiro)
{
    // Zero and negative totals are both refused: a payment needs something entered to settle.
    if (Totais.Lancado().sign() <= 0)
        return ID_Tipo_Movimento_Item == Kind::Pagamento_em_Dinheiro ? QStringLiteral("É necessário Efetuar um Lançamento antes do lançar um Pagamento!")
                                                                    : QStringLiteral("É necessário Efetuar um Lançamento antes do Lançar um Pagamento!");
    switch (ID_Tipo_Movimento_Item) {
    case Kind::Baixa_Aviso_Debito:
        // Debit notices written off and receivable titles exclude each other within a movement;
        // the next case holds the mirror of this rule, and the two must change together.
        if (Totais.Presente(Kind::Baixa_Titulos_a_Receber))
            return QStringLiteral("Não é possível efetuar este tipo de Pagamento, existe Pagamento em Títulos à Receber");
        // Asked after the conflict test, so a movement already refused by its totals does not run
        // the check.
        if (!Apenas_Um_Terceiro())
            return QStringLiteral("Somente é permitido baixar Aviso de Débito quando existir apenas um Terceiro lançado");
        return {};
    case Kind::Baixa_Titulos_a_Receber:
        if (Totais.Presente(Kind::Baixa_Aviso_Debito))
            return QStringLiteral("Não é Possível Fazer Este Tipo de Pagamento, existe Baixa de Aviso de Débito");
        if (!Apenas_Um_Terceiro())
            return QStringLiteral("Somente é Permitido Pagamento de Títulos de Terceiro quando existir apenas um Terceiro Lançado");
        return {};
    // Cheques, cash, account debits and included credit notices need no more than the positive
    // entered total.
    default:
        return {};
    }
}

// Groups the kinds by the window that handles them: existing titles are selected, new ones are
// included, funding requests have their own list. The kind goes along because one window serves
// several kinds and adapts itself to it.
void Tfrm_Movto_Financeiro_Tesouraria_Movimentacao::Abrir_Janela_do_Tipo(int ID_Tipo_Movimento_Item, bool Apenas_Visualizar)
{
    const int tipo = ID_Tipo_Movimento_Item;
    switch (tipo) {
    case Kind::Baixa_Titulos_a_Pagar:
    case Kind::Baixa_Aviso_Credito:
    case Kind::Baixa_Aviso_Debito:
    case Kind::Baixa_Titulos_a_Receber:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"), tipo, Apenas_Visualizar);
        break;
    case Kind::Inclusao_Aviso_Debito:
    case Kind::Cheques_Emitidos:
    case Kind::Inclusao_Aviso_Credito:
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Incluidos"), tipo, Apenas_Visualizar);
        break;
    case Kind::Solicitacao_Verba:
        Abrir_Solicitacoes_de_Verba(Apenas_Visualizar);
        break;
    // A kind without a case of its own also lands here, so a new kind that needs another window
    // must be listed above.
    default: // sundry expenses, credit and debit in an account, cash
        Abrir_Janela_do_Movimento(QStringLiteral("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta"), tipo, Apenas_Visualizar);
        break;
    }
}

QString Tfrm_Movto_Financeiro_Tesouraria_Movimentacao::Janela_de_Procura() const
{
    return QStringLiteral("TfrmProcura_FI_Baixa_Tesouraria");
}

// ---- The kinds' controls

QPushButton *Tfrm_Movto_Financeiro_Tesouraria_Movimentacao::Botao_do_Tipo(int ID_Tipo_Movimento_Item) const
{
    // The commissions' button is never among them.
    QPushButton *const botoes[] = {btnTitulos_a_Pagar, btnIncluir_Aviso_Debito, btnDespesas_Diversas, btnCredito_em_Conta, btnBaixa_Solicit_Verba,
                                   btnBaixa_Aviso_Credito, nullptr, btnEmissao_Cheque, btnDinheiro, btnBaixa_Aviso_Debito, btnDebito_em_Conta,
                                   btnBaixa_de_Titulos_a_Receber, btnIncluir_Aviso_Credito};
    // The array is positional, with entries first and payments after. The null holds the
    // commissions' place so that the later kinds keep their positions; callers must test the
    // result.
    return Controle_do_Tipo<QPushButton>(botoes, ID_Tipo_Movimento_Item);
}

QLabel *Tfrm_Movto_Financeiro_Tesouraria_Movimentacao::Total_do_Tipo(int ID_Tipo_Movimento_Item) const
{
    // Same order as the button array, but the commissions' label is present here, so that kind has
    // a total though it has no button to enable.
    QLabel *const totais[] = {lblBaixa_Titulos_a_Pagar, lblIncluir_Aviso_Debito, lblDespesas_Diversas, lblCredito_em_Conta, lblBaixa_Solicitacao_Verba,
                              lblBaixa_Aviso_Credito, lblBaixa_Comissoes, lblEmissao_Cheque, lblDinheiro, lblBaixa_Aviso_Debito, lblDebito_em_Conta,
                              lblTitulos_a_Receber, lblIncluir_Aviso_de_Credito};
    return Controle_do_Tipo<QLabel>(totais, ID_Tipo_Movimento_Item);
}

void registerWindows_Ufrm_Movto_Financeiro_Tesouraria_Movimentacao()
{
    // Registered under the class name, the text by which other windows ask the registry to open
    // it.
    vx::registerWindow<Tfrm_Movto_Financeiro_Tesouraria_Movimentacao>(QStringLiteral("Tfrm_Movto_Financeiro_Tesouraria_Movimentacao"));
}
