#pragma once
// "Cotação de Vendas sem Cálculo de Lucratividade": the quotations a salesperson took during a
// customer contact, rows of VD_Cotacao with a customer (registered or typed), a material (typed
// or a registered product), a quantity and a unit price. The server never prices them here: the
// pricing columns of the row are carried as read. After it was given a quotation is cancelled
// with a reason, or records the sales order item it became ("Gerou PV"); saving one moves its
// contact to "quotation made" and, when the customer changed, gives the contact that customer.
//
// Inputs (also Qt properties of the same names, read when shown): ID_Contato (the contact whose
// quotations are listed; below 1 none) and ID_Cotacao_Atual (the quotation listed, or the one
// positioned on; 0 none). Opened with neither, the list is empty.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBEdit;
} // namespace vx

class TfrmVD_Cotacao_Sem_Lucratividade : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Cotacao_Sem_Lucratividade(QWidget *owner = nullptr);
    ~TfrmVD_Cotacao_Sem_Lucratividade() override;

    // ---- Public fields ----
    int ID_Contato = 0;
    int ID_Cotacao_Atual = 0;
    int ID_Representante = 0;
    int ID_Pedido_Venda_Gerado = 0;
    int ID_Pedido_Venda_Item_Gerado = 0;

    vx::ClientDataSet cdsVD_Cotacao{QStringLiteral("cdsVD_Cotacao")};

    // ---- Components ----
    QGroupBox *gbCabecalho = nullptr, *gbDados_do_Cliente = nullptr, *gbMaterial = nullptr, *gbEmissao = nullptr;
    QLineEdit *edtRepresentante = nullptr, *edtStatus = nullptr, *edtCliente = nullptr, *edtProduto = nullptr, *edtValor_Total = nullptr,
              *edtResp_Emissao = nullptr;
    QToolButton *btnProcura_Cliente = nullptr, *btnProcura_Produto = nullptr;
    QToolButton *btnInformacoes_Cancelamento = nullptr, *btnCadastro_do_Cliente = nullptr;
    QPushButton *btnCancelar_Cotacao = nullptr, *btnGerou_PV = nullptr;
    vx::DBEdit *dbedtRazao_Social_do_Cliente = nullptr, *dbedtMunicipio_do_Cliente = nullptr, *dbedtEstado_do_Cliente = nullptr,
               *dbedtTelefone_do_Cliente = nullptr, *dbedtContato_no_Cliente = nullptr, *dbedtDescricao_Material_Cotacao = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade_Cotacao_Item_CT = nullptr, *dbcalcValor_Unitario_Item_CT = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnCancelar_CotacaoClick();
    void btnInformacoes_CancelamentoClick();
    void btnGerou_PVClick();
    void btnProcura_ClienteClick();
    void btnProcura_ProdutoClick();
    void btnCadastro_do_ClienteClick();
    void cdsVD_CotacaoAfterInsert();

    void Carregar_Descricoes_Cotacao();
    void Recarregar_Cotacoes(bool Ir_Para_Ultima);

private:
    void Calcular_Valor_Total();
    void Copiar_Dados_do_Contato();
    bool Verificar_Contato_com_Cotacao_Status_3();
    int Retornar_Status_Contato();
    void Habilitar_Texto_Cliente(bool Habilitar);
    // The controls an edit of a quotation that is not open closes, back to their browsing state.
    void Restaurar_Controles();
    vx::Field *Campo(const char *nome) const;
    int Inteiro(const char *nome) const;
    bool Editando_Registro() const;
};
