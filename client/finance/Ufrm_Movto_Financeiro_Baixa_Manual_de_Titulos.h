#pragma once
// "Baixa Manual de Títulos": the user's open write-off movements (type 4) of the company. The
// header is written through the provider; its lines only by the sub-windows of the kind
// buttons, through the movement commands. The launches (titles receivable and debit notices
// written off, credit notices included, sundry receipts) and the receipts (cheques, cash, credit
// notices written off, credit in an account, third parties' titles, funding requests,
// reactivation) are totalled by kind; "Finalizar" appears when both sides agree at cents, and a
// finalised movement may be cancelled by the server's reversal.

#include "client/finance/Ufrm_Movto_Financeiro_Padrao.h"

#include <functional>

class Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos : public Tfrm_Movto_Financeiro_Padrao {
public:
    explicit Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos(QWidget *owner = nullptr);

    // ---- Components ----
    QPushButton *btnBaixa_Titulos_a_Receber = nullptr, *btnIncluir_Aviso_Credito = nullptr, *btnReceitas = nullptr,
                *btnBaixar_Aviso_Debito = nullptr;
    QPushButton *btnCheque = nullptr, *btnDinheiro = nullptr, *btnBaixa_Aviso_Credito = nullptr, *btnCredito_Conta = nullptr,
                *btnTitulos_Terceiros = nullptr, *btnSolicitacao_Verba = nullptr, *btnReativacao_de_Titulos_a_Receber = nullptr;
    QLabel *lblTotal_Titulos_Contas_a_Receber = nullptr, *lblTotal_Inclusao_Aviso_Credito = nullptr, *lblTotal_Receitas = nullptr,
           *lblTotal_Baixas_Aviso_Debito = nullptr;
    QLabel *lblTotal_Cheque = nullptr, *lblTotal_Dinheiro = nullptr, *lblTotal_Baixa_Aviso_Credito = nullptr, *lblTotal_Credito_em_Conta = nullptr,
           *lblTotal_Titulos_Terceiros = nullptr, *lblTotal_Solicitacao_Verba = nullptr, *lblTotal_Reativacao_de_Titulos_a_Receber = nullptr;
    QLabel *lbTotal_Lancado = nullptr, *lbTotal_Recebido = nullptr, *lbTotal_Diferenca = nullptr;

    // ---- Handlers ----
    // A receipt button (every kind but the launches 4, 13, 25 and 16, whose buttons are the base's).
    void Botao_de_Recebimento(int ID_Tipo_Movimento_Item);

    // The refusal of a receipt button by the totals (empty: the button opens its window). The
    // one-third-party check is asked only where a rule needs it.
    static QString Recusa_do_Recebimento(int ID_Tipo_Movimento_Item, const Totais_Movimento &Totais, bool Existem_Titulos,
                                         const std::function<bool()> &Apenas_Um_Terceiro);

protected:
    QPushButton *Botao_do_Tipo(int ID_Tipo_Movimento_Item) const override;
    QLabel *Total_do_Tipo(int ID_Tipo_Movimento_Item) const override;
    QLabel *Total_Lancado() const override { return lbTotal_Lancado; }
    QLabel *Total_Recebido() const override { return lbTotal_Recebido; }
    QLabel *Total_Diferenca() const override { return lbTotal_Diferenca; }
    QString Janela_de_Procura() const override;
    void Abrir_Janela_do_Tipo(int ID_Tipo_Movimento_Item, bool Apenas_Visualizar) override;

private:
    // The reactivation's own checks after the totals' (the cheques written off in this movement).
    bool Reativacao_Permitida();
};
