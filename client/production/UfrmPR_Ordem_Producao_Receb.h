#pragma once
// "Recebimento de Ordem de Produção": brings what one process of a production order made back
// into stock. The user picks the process, confirms the real weight of the parent lot, lets the
// server create one item per child lot the process planned, types each item's weights, pieces
// and bales, adds by-products, and finalises; the server posts the stock and the window prints
// the labels of the receipt. A finalised receipt may be cancelled (behaviour 22) and its labels
// printed again. The default list holds the open receipts of the current user and company.
//
// The items are read from the view VW_PR_Ordem_Producao_Receb_Item and written back to the
// items table through the same provider. Opened from the main menu; no caller sets a field.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QHash>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
namespace vx {
class DBCalcEdit;
class DBGrid;
} // namespace vx

class TfrmPR_Ordem_Producao_Receb : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Ordem_Producao_Receb(QWidget *owner = nullptr);

    // ---- State ----
    bool Solicitacao_Incluir = false;               // a new header is being inserted
    bool Permissao_Cancelar_Recebimento_OP = false; // behaviour 22, read when shown
    QString Lotes_Destino_Estoque_sem_Observacao;   // the list of the last finalise check

    vx::ClientDataSet cdsPR_Ordem_Producao_Receb{QStringLiteral("cdsPR_Ordem_Producao_Receb")};
    vx::ClientDataSet cdsPR_Ordem_Producao_Receb_Item{QStringLiteral("cdsPR_Ordem_Producao_Receb_Item")};
    vx::ClientDataSet cdsPR_Status_OP_Receb{QStringLiteral("cdsPR_Status_OP_Receb")};
    vx::DataSource dsPR_Ordem_Producao_Receb_Item;

    // ---- Controls ----
    QToolButton *btnFinalizar = nullptr, *btnCancelar_Recebimento = nullptr, *btnReimprimir_Etiqueta = nullptr;
    QToolButton *btnBuscar_OP_Processos = nullptr;
    QToolButton *btnExcluir_Item = nullptr, *btnAlterar_Item = nullptr, *btnConfirmar_Item = nullptr, *btnCancelar_Item = nullptr,
                *btnSucatas = nullptr;
    QLineEdit *edtDescricao_Lote = nullptr, *edtTipo_Processo = nullptr, *edtRecurso = nullptr, *edtLote = nullptr,
              *edtAlmoxarifado_Pai = nullptr, *edtTerceiro_Pai = nullptr, *edtResponsavel = nullptr;
    vx::DBCalcEdit *RxDBCEdtQtde_Atual_Prod_Lote_Pai = nullptr, *RxDBCEdtQtde_Real_Prod_Lote_Pai = nullptr;
    QLabel *lblDiferenca_Peso_Atual_e_Real = nullptr;
    QComboBox *cboProcesso_Concluido = nullptr;
    vx::DBGrid *DBGrid_Itens = nullptr;
    QLabel *pnlTotal_Peso_Liquido = nullptr, *pnlTotal_Peso_Bruto = nullptr;
    QMenu *pmItens = nullptr;
    QAction *EditarLote1 = nullptr, *Comprimentos1 = nullptr, *Ativar_Desativar_Inspecao_Fornecedor = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnBuscar_OP_ProcessosClick();
    void btnExcluir_ItemClick();
    void btnAlterar_ItemClick();
    void btnConfirmar_ItemClick();
    void btnCancelar_ItemClick();
    void btnSucatasClick();
    void btnFinalizarClick();
    void btnCancelar_RecebimentoClick();
    void btnReimprimir_EtiquetaClick();
    void EditarLote1Click();
    void Comprimentos1Click();
    void Ativar_Desativar_Inspecao_FornecedorClick();

    // The state rules: display row and items reloaded, buttons by status and item.
    void Aplicar_Regras_de_Estado();

private:
    // What the window reads of each item beyond the view: the child lot's product with its
    // group and subgroup, owner and observation, the destination's type and the technical
    // sheet's weight per piece of a sales-order item invoiced by pieces.
    struct TDados_Item {
        int ID_Produto = 0, Grupo = 0, SubGrupo = 0, Tipo_Destino = 0, Proprietario_Lote = 0;
        QString Descricao_Produto, Observacao_Lote;
        bool Faturado_por_Pecas = false;
        vx::Decimal Peso_por_Peca; // kilograms, rounded to three decimals; 0 when none
    };
    QHash<int, TDados_Item> Ler_Dados_Itens(); // by item number

    vx::Field *Campo(const char *nome) const;
    vx::Field *Campo_Item(const char *nome) const;
    int Recebimento_Atual() const;
    int Status_Atual() const;
    bool Existe_Item() const;
    bool Itens_em_Edicao() const { return Editando_Itens_; }
    void Habilitar_Edicao_Itens(bool Editando);
    void Carregar_Itens();
    void Carregar_Dados_Exibicao();
    void Limpar_Dados_Exibicao();
    void Carregar_Quantidades_Padrao();
    void Atualizar_Diferenca_Peso();
    void Atualizar_Painel_Peso_Bruto();
    void Atualizar_Inspecao_Fornecedor();
    void Abrir_Lista(const QString &Sentenca);
    void Imprimir_Etiquetas();
    // The finalise checks of their order, each showing its message; false at the first refusal.
    bool Verificar_Finalizacao();
    bool Verificar_Peso_por_Peca(const TDados_Item &Dados, int Posicao, bool &Parar);
    // Sends a command whose reply the window does not need; a refusal is shown. False then.
    bool Enviar_Comando(const QString &Nome, const QList<QPair<QString, QString>> &Elementos);

    bool Editando_Itens_ = false;
};
