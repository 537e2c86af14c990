#pragma once
// TfrmFA_Carregamento_Item ("Item de Carregamento"): the items of one truck loading, each an
// expedition order put on the truck with its net and gross quantities, and the quantity loaded
// per length. Items are added while the loading is new or finalised (1, 2), changed and deleted
// while new, cancelled while finalised or concluded (2, 3); adding or cancelling one of a
// finalised loading sends the loading back to new. The loading window opens it by name and
// reads back who changed what.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBGrid;
class DBCalcEdit;
} // namespace vx

class TfrmFA_Carregamento_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Carregamento_Item(QWidget *owner = nullptr);

    // ---- In (also read from the properties of the same names when shown) ----
    QString FPlaca, FTipo_Caminhao, FNome_Motorista;
    qint64 FID_Carregamento = 0;
    qint64 FID_Carregamento_Item = 0;
    // ---- Out (also set as properties when the window closes) ----
    int ID_Responsavel_Atualizacao = 0; // 0 when nothing changed
    QDateTime Data_Atualizacao;         // invalid when nothing changed
    bool Item_Cancelado = false;
    // ---- Own state ----
    bool Permite_Cancelamento = false;
    vx::Decimal Quantidade_Carregada_Permitida;
    QString Motivo_Cancelamento;

    vx::ClientDataSet cdsFA_Carregamento_Item{QStringLiteral("cdsFA_Carregamento_Item")};
    vx::ClientDataSet cdsFA_Carregamento_Item_Compr{QStringLiteral("cdsFA_Carregamento_Item_Compr")};
    vx::DataSource dsFA_Carregamento_Item_Compr;

    // ---- Controls ----
    QLineEdit *edtPlaca = nullptr, *edtTipo_Caminhao = nullptr, *edtNome_Motorista = nullptr, *edtNumero_Lote = nullptr,
              *edtDescricao_Lote = nullptr, *edtAlmoxarifado = nullptr, *edtTerceiro = nullptr, *edtPedido_Item = nullptr,
              *edtData_Entrega = nullptr, *edtStatus_Item = nullptr, *edtPecas_Liberadas = nullptr, *edtFardos_Liberados = nullptr,
              *edtTot_Pecas = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade_Carregada = nullptr, *dbcalcQuantidade_Bruta_Carregada = nullptr;
    vx::DBGrid *grdFA_Carregamento_Item_Compr = nullptr;
    QPushButton *btnProcura_PR_Expedicao = nullptr, *btnVisualizar_PV = nullptr, *btnCancelar_Carregamento_Item = nullptr,
                *btnDados_Cancelamento = nullptr, *btnAlterar_Item = nullptr, *btnConfirmar_Alteracoes = nullptr,
                *btnCancelar_Alteracoes = nullptr, *btnExcluir_Comprimento = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void btnProcura_PR_ExpedicaoClick();
    void btnVisualizar_PVClick();
    void btnCancelar_Carregamento_ItemClick();
    void btnDados_CancelamentoClick();
    void btnAlterar_ItemClick();
    void btnConfirmar_AlteracoesClick();
    void btnCancelar_AlteracoesClick();
    void btnExcluir_ComprimentoClick();
    // Leaving the net and the gross quantity; false when the value was refused.
    bool Quantidade_CarregadaExit();
    bool Quantidade_Bruta_CarregadaExit();

    // ---- Operations ----
    void Atualizar_Item_Atual();
    void Carregar_Dados_Expedicao();
    void Abrir_Comprimentos_do_Item();
    // The loading's status as stored on the server now.
    int Retornar_Status_Carregamento() const;
    int Retornar_Proximo_Item_Carregamento() const;
    void Reabrir_Carregamento_Nao_Finalizado();

    void done(int result) override;

private:
    qint64 Inteiro(const char *Campo) const;
    vx::Decimal Decimal(const char *Campo) const;
    bool Possui_Item() const;
    void Reabrir_Itens(qint64 Item, bool Ultimo);
    void Registrar_Atualizacao();
    void Habilitar_Comprimentos(bool Editando_Comprimentos);
    bool Atualizando_ = false;
    bool Comprimentos_Editados_ = false;
};
