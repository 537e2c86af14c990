#pragma once
// "Itens de Recebimento de Serviços": the service lines of one goods receipt (lines whose entry
// type is a service-invoice type): services of a purchase order or of a contract receipt, and
// freight bills received without either. Kept while the receipt is being entered (status 1) by a
// holder of behaviour 66; the receipt window opens it on its grid of services and, when a line
// was saved (Alteracao_Efetuada), recomputes the receipt's CFOPs and totals.
//
// Opened by name: the public fields are properties read when shown; Alteracao_Efetuada is left
// as a property at closing.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDateTime>

class QGroupBox;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCO_Recebimento_Item_Servico : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Recebimento_Item_Servico(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Recebimento = 0;
    int ID_Recebimento_Item = 0; // the line to stand on after loading (0: none)
    int ID_Empresa_Recebimento = 0;
    int ID_Terceiro = 0;
    QString Razao_Social_Fornecedor;
    int NF_Recebto = 0;
    QString Serie_NF_Recebto;
    QDateTime Data_Emissao_NF_Recebto; // kept, not used here
    int Status_Recebimento = 0;
    bool Alteracao_Efetuada = false; // out

    // ---- Window state ----
    bool Permite_Inc_Alt_Excl = false; // behaviour 66
    bool Solicitacao_Incluir = false;
    int ID_CO_Tipo_Pedido_Atual = 0; // the type of the order chosen last
    int ID_Contrato = 0;             // the contract receipt chosen last

    vx::ClientDataSet cdsCO_Recebimento_Servico{QStringLiteral("cdsCO_Recebimento_Servico")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};

    // ---- Components ----
    vx::DBLookupComboBox *dblkpTipo_Entrada = nullptr;
    QToolButton *btnProcura_Pedido = nullptr;
    QToolButton *btnProcura_Contrato = nullptr;
    vx::DBEdit *edtDescricao_Compl_Item = nullptr;
    vx::DBCalcEdit *edtQuantidade_Recebida = nullptr;
    vx::DBCalcEdit *edtPreco_Unitario = nullptr;
    vx::DBCalcEdit *edtDespesas_Acessorias = nullptr;
    vx::DBCalcEdit *edtPerc_Desconto = nullptr;
    vx::DBCalcEdit *edtValor_Desconto = nullptr;
    vx::DBCalcEdit *edtAliquota_ICMS = nullptr;
    vx::DBCalcEdit *edtReducao_ICMS = nullptr;
    vx::DBCalcEdit *edtAliquota_IPI = nullptr;
    vx::DBCalcEdit *editValor_Merc_Informado = nullptr;
    QGroupBox *gbExtras_Conhecimento = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnProcura_PedidoClick();
    void btnProcura_ContratoClick();
    void dblkpTipo_EntradaChange();
    void done(int result) override;

    // The discount edits and, for a new line, the entry type and the two searches.
    void Habilitar_Campos(bool Habilitar);
    // The rates of the line's entry type and origin of purchase ("retornar_aliquotas"); a rate
    // the user typed stays under taxation type 1.
    void Carregar_Aliquotas();
    // The origin of the line's order; for a line of neither order nor contract the supplier's
    // default origin still in force; 0 otherwise.
    int Retornar_Origem_Compra();

protected:
    bool event(QEvent *e) override;
    vx::Field *Campo(const char *Nome) const;
    int Inteiro(const char *Nome) const;
    vx::Decimal Valor(const char *Nome) const;
    bool Existe_Linha() const;
    // The entry type's flag (Exige_Pedido_de_Compra, NF_de_Servicos) in the lookup's list.
    QString Indicador_Entrada(const char *Coluna, int Entrada);
    void Carregar_Tipos_de_Entrada();
    void Carregar_Servicos();
    void Mostrar_Linha();
    bool Existe_Item_da_Empresa(int Empresa);
    bool Verificar_Conflito_Empresa_51();
    bool Confirmar_Linha();
    void Zerar_Valor_Informado();

private:
    bool Mostrando_ = false;
};
