#pragma once
// The lines of a treasury movement that credit or debit an account directly: cash received or
// paid, credits and debits in a bank account, sundry revenue and sundry expenses, by mode of
// ID_Tipo_Movimento and ID_Tipo_Movimento_Item. "Incluir Lançamento" sends the line through
// "inserir_movimento_financeiro", "Excluir Lançamento" takes the chosen ones out. With
// ID_Empresa_para_Debito and ID_Conta_para_Debito set (an account's statement: type 6, line type
// 27) each line becomes a finalised movement of its own debiting that account.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class Tfrm_Movto_Financeiro_Credito_Debito_em_Conta : public QDialog {
public:
    explicit Tfrm_Movto_Financeiro_Credito_Debito_em_Conta(QWidget *owner = nullptr);

    int ID_Movimento = 0, ID_Tipo_Movimento = 0, ID_Tipo_Movimento_Item = 0;
    int ID_Empresa_para_Debito = 0, ID_Conta_para_Debito = 0;
    bool Apenas_Visualizar_Lancamentos = false;
    // The mode's groups (a list of ids), the cash account fixed (1) or not (0), the cost centre.
    QString ID_dos_Grupos_de_Conta;
    int ID_Conta_Selecionada = 0, ID_Centro_de_Custo_Selecionado = 0;

    vx::ClientDataSet cdsMovimentos{QStringLiteral("cdsMovimentos")};
    vx::DataSource dsMovimentos;
    vx::ClientDataSet cdsEmpresa{QStringLiteral("cdsEmpresa")};
    vx::ClientDataSet cdsGrupo_Conta{QStringLiteral("cdsGrupo_Conta")};
    vx::ClientDataSet cdsConta{QStringLiteral("cdsConta")};

    // ---- Components ----
    vx::DBLookupComboBox *dblkpEmpresa = nullptr, *dblkpGrupo_Conta = nullptr, *dblkpConta = nullptr;
    vx::DBCalcEdit *edtValor_Nominal = nullptr;
    QLabel *lblData_do_Movimento = nullptr, *lblHistorico = nullptr, *lblCentro_Custo = nullptr;
    vx::DBDateEdit *edtData_do_Movimento = nullptr;
    QLineEdit *edtHistorico = nullptr, *edtDescricao_CC = nullptr;
    QPushButton *btnProcura_Centro_Custo = nullptr, *btnIncluir_Lancamento = nullptr, *btnExcluir_Itens = nullptr;
    vx::DBGrid *gridMovimentos = nullptr;

    // ---- Handlers ----
    void FormShow();
    void dblkpGrupo_ContaChange();
    void Carregar_Lancamentos_do_Movimento();
    void Limpar_Campos_do_Lancamento();
    void btnProcura_Centro_CustoClick();
    void btnIncluir_LancamentoClick();
    void btnExcluir_ItensClick();

    bool Modo_Direto() const { return ID_Empresa_para_Debito > 0 && ID_Conta_para_Debito > 0; }
    // The refusal of "Incluir Lançamento" (empty when every check passes).
    QString Recusa_da_Inclusao();
    // Whether the line entered is written as a credit on the chosen account.
    bool Lancamento_a_Credito() const;
    // "inserir_movimento_financeiro" of the line entered, as sent.
    QString Comando_Incluir_Lancamento() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carregar_Grupos();
    void Posicionar_Foco();
    void Habilitar_Exclusao();
};
