#pragma once
// "Tesouraria - Movimentação": the user's open treasury movements (type 6) of the company. The
// entries (payable titles and credit notices written off, debit notices included, sundry
// expenses, credit in an account, funding requests; the commissions are never entered here)
// are settled by the payments (cheques issued, cash, debit notices written off, debit in an
// account, receivable titles, credit notices included), each kind by its sub-window;
// "Finalizar" appears when both sides agree at cents. A user holding behaviour 113 only
// includes debit notices and debits in account.

#include "client/finance/Ufrm_Movto_Financeiro_Padrao.h"

#include <functional>

class Tfrm_Movto_Financeiro_Tesouraria_Movimentacao : public Tfrm_Movto_Financeiro_Padrao {
public:
    explicit Tfrm_Movto_Financeiro_Tesouraria_Movimentacao(QWidget *owner = nullptr);

    // ---- Components ----
    QPushButton *btnTitulos_a_Pagar = nullptr, *btnIncluir_Aviso_Debito = nullptr, *btnDespesas_Diversas = nullptr,
                *btnCredito_em_Conta = nullptr, *btnBaixa_Solicit_Verba = nullptr, *btnBaixa_Aviso_Credito = nullptr,
                *btnBaixa_Comissoes = nullptr;
    QPushButton *btnEmissao_Cheque = nullptr, *btnDinheiro = nullptr, *btnBaixa_Aviso_Debito = nullptr, *btnDebito_em_Conta = nullptr,
                *btnBaixa_de_Titulos_a_Receber = nullptr, *btnIncluir_Aviso_Credito = nullptr;
    QLabel *lblBaixa_Titulos_a_Pagar = nullptr, *lblIncluir_Aviso_Debito = nullptr, *lblDespesas_Diversas = nullptr,
           *lblCredito_em_Conta = nullptr, *lblBaixa_Solicitacao_Verba = nullptr, *lblBaixa_Aviso_Credito = nullptr,
           *lblBaixa_Comissoes = nullptr;
    QLabel *lblEmissao_Cheque = nullptr, *lblDinheiro = nullptr, *lblBaixa_Aviso_Debito = nullptr, *lblDebito_em_Conta = nullptr,
           *lblTitulos_a_Receber = nullptr, *lblIncluir_Aviso_de_Credito = nullptr;
    QLabel *lblTotLanc = nullptr, *lblTotRec = nullptr, *LbDifRec = nullptr;

    // ---- Handlers ----
    // A payment button (the right column), by its kind; the entries' are the base's.
    void Botao_de_Pagamento(int ID_Tipo_Movimento_Item);

    // The refusal of a payment button by the totals (empty: the button opens its window); the
    // one-third-party check is asked only where a rule needs it.
    static QString Recusa_do_Pagamento(int ID_Tipo_Movimento_Item, const Totais_Movimento &Totais, const std::function<bool()> &Apenas_Um_Terceiro);

protected:
    void Habilitar_Botoes_de_Lancamento(bool Habilitar) override;
    QPushButton *Botao_do_Tipo(int ID_Tipo_Movimento_Item) const override;
    QLabel *Total_do_Tipo(int ID_Tipo_Movimento_Item) const override;
    QLabel *Total_Lancado() const override { return lblTotLanc; }
    QLabel *Total_Recebido() const override { return lblTotRec; }
    QLabel *Total_Diferenca() const override { return LbDifRec; }
    QString Janela_de_Procura() const override;
    void Abrir_Janela_do_Tipo(int ID_Tipo_Movimento_Item, bool Apenas_Visualizar) override;
};
