#pragma once
// TfrmPR_Ordem_Separacao_Item ("Cadastro de Itens da Ordem de Separação"): the items of one
// separation order, opened by the order window. A planner (behaviour 23) adds an item for a
// delivery of the order's sales order, taking a lot reserved for it, and states the requested
// quantity and pieces; the warehouse (behaviour 24) separates it ("Separar": the net and gross
// quantities, pieces, bales and, per length, the pieces taken); behaviour 50 cancels an item
// of an order handed to the warehouse. The order's status, read afresh each time, decides
// what may be done: insert in any status but 3 and 4, edit in 1 and 2, delete in 1, separate
// and cancel in 2.
//
// Inputs are public fields, or properties of the same names: FID_Pedido_Venda,
// FID_Ordem_Separacao, FID_Ordem_Separacao_Item (the item to stand on) and, for a delivery a
// new item is started for at once, FID_Pedido_Venda_Item with FData_Entrega_Item_PV.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QString>

class QDomDocument;
class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBEdit;
class DBGrid;
} // namespace vx

class TfrmPR_Ordem_Separacao_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Ordem_Separacao_Item(QWidget *owner = nullptr);

    // ---- Public fields ----
    int FID_Pedido_Venda = 0;
    int FID_Ordem_Separacao = 0;
    int FID_Ordem_Separacao_Item = 0;
    int FID_Pedido_Venda_Item = 0;
    QDateTime FData_Entrega_Item_PV; // not above 0 (null): no delivery given

    // Rights read when the window is shown: behaviours 23, 24, 136 and 50.
    bool Pode_Incluir_Alterar_Excluir = false;
    bool Pode_Concluir = false;
    bool Permitir_Alterar_Lotes_LCG_OS = false;
    bool Permissao_Cancelar_OS = false;
    int ID_Resp_Inclusao_OS = 0;
    bool Flag_Efetuando_Separacao = false;
    // A new item of an order in status 2: the order goes back to status 1 after the save.
    bool Retornar_Status_OS_Para_Nao_Finalizada = false;
    // The reserved quantity of the reservation taken for the new item.
    vx::Decimal Qtde_Solicitada_Maxima;
    vx::Decimal Qtde_Separada_Pronta;
    vx::Decimal Qtde_Item_entrega_PV;
    // The LCG lot swap's working storage: the current lot, then the lot balance chosen for it.
    double Espessura_Lote_LCG = 0, Largura_Lote_LCG = 0, Comprimento_Lote_LCG = 0;
    int Qualidade_Lote_LCG = 0, ID_Tipo_Produto_LCG = 0, ID_Grupo_Produto_LCG = 0;
    QString Material_Decapado_LCG;
    QString Serie_Lote_LCG;
    int ID_Lote_LCG = 0, ID_Almoxarifado_LCG = 0, ID_Terceiro_LCG = 0;
    double Saldo_Lote_LCG = 0;

    vx::ClientDataSet cdsPR_Ordem_Separacao_Item{QStringLiteral("cdsPR_Ordem_Separacao_Item")};
    vx::ClientDataSet cdsPR_Ordem_Separacao_Item_Compr{QStringLiteral("cdsPR_Ordem_Separacao_Item_Compr")};
    vx::DataSource dsPR_Ordem_Separacao_Item_Compr;

    // ---- Controls ----
    vx::DBCalcEdit *dbcalcQuantidade_Solicitada = nullptr;
    vx::DBEdit *dbedtQtde_Pecas_Solicitada = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade_Separada = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade_Bruta_Separada = nullptr;
    vx::DBEdit *dbedtQtde_Pecas_Separada = nullptr;
    vx::DBEdit *dbedtQtde_Fardos_Separada = nullptr;
    vx::DBEdit *dbedtObservacao_Separacao = nullptr;
    QPushButton *btnProcura_Pedido_Item_Entrega = nullptr;
    QPushButton *btnSelecionar_Novo_Lote_Pai_LCG = nullptr;
    QPushButton *btnSeparar = nullptr;
    QPushButton *btnCancelar_OS_Item = nullptr;
    QPushButton *btnDados_Cancelamento = nullptr;
    QToolButton *btnExcluir_Item = nullptr;
    QToolButton *btnAlterar_Item = nullptr;
    QToolButton *btnConfirmar_Item = nullptr;
    QToolButton *btnCancelar_Item = nullptr;
    vx::DBGrid *grdComprimentos = nullptr;
    // Display boxes filled by the refresh.
    QLineEdit *edtLote = nullptr, *edtDescricao_Lote = nullptr, *edtAlmoxarifado = nullptr, *edtTerceiro = nullptr;
    QLineEdit *edtUnidade_Solicitada = nullptr, *edtUnidade_Separada = nullptr;
    QLineEdit *edtCliente = nullptr, *edtMaterial = nullptr, *edtQtde_Pendente = nullptr;
    QLineEdit *edtLote_Filho = nullptr, *edtDescricao_Lote_Filho = nullptr, *edtAlmoxarifado_Filho = nullptr,
              *edtTerceiro_Filho = nullptr;
    QLineEdit *edtStatus_Item = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnProcura_Pedido_Item_EntregaClick();
    void btnSepararClick();
    void dbcalcQuantidade_SeparadaExit();
    void btnSelecionar_Novo_Lote_Pai_LCGClick();
    void btnAlterar_ItemClick();
    void btnConfirmar_ItemClick();
    void btnCancelar_ItemClick();
    void btnExcluir_ItemClick();
    void btnCancelar_OS_ItemClick();
    void btnDados_CancelamentoClick();

    // ---- Operations ----
    // The display boxes, the lengths and the item's buttons, after every scroll and operation.
    void Atualizar_Item_Atual();
    void Aplicar_Direitos();
    // The order's status as the server has it now.
    int Status_OS() const;
    // The planner's edit; porSeparar when "Separar" runs it (then no right of the planner is asked).
    bool Alterar_Item(bool porSeparar);
    // "Editar Comprimentos"; porSeparar when "Separar" runs it.
    void Editar_Comprimentos(bool porSeparar);
    // Saves the item: the confirmation chain of a separation item.
    void Confirmar_Item();
    // Right after a new item was saved: its lengths from the delivery, the item's pieces their sums.
    void Comprimentos_Novo_Item();
    // Opens the items again and stands on the item with that number.
    void Recarregar_Itens(int Item);

private:
    // A lot the current confirmation created: withdrawn when the save that follows fails.
    QString Serie_Lote_Criado;
    qint64 ID_Lote_Criado = 0;
    // A generated lot the item no longer uses: withdrawn once the save succeeded.
    QString Serie_Lote_Abandonado;
    qint64 ID_Lote_Abandonado = 0;
    vx::Field *Campo(const char *Nome) const;
    vx::Field *Campo_Compr(const char *Nome) const;
    bool Tem_Item() const;
    int Item_Atual() const;
    bool Inserindo() const;
    bool Editando_Comprimentos() const;
    void Abrir_Comprimentos();
    void Somar_Comprimentos();
    void Botoes_Comprimentos(bool Editando);
    // Read-only state of lengths columns 1 (requested) and 2-3 (separated, customer code).
    void Travar_Colunas(bool Solicitada, bool Separada);
    void Habilitar_Separacao(bool Sim);
    void Habilitar_Solicitacao(bool Sim);
    QString Pendente_Entrega(int Item_PV, const QDate &Entrega) const;
    // Sends a command whose reply the window reads only for the server's refusal.
    // The rules the item must pass before it is written; false ends the confirmation.
    bool Validar_Item();
    // The generated lot of an item the planner inserts or edits: false when the stock module refused it.
    bool Gerar_Lote_Filho();
    // The customer's raw-material code against the parent lot's: false when the user declines.
    bool Conferir_Materia_Prima();
    void Avisar_Materia_Prima();
    int Grupo_Produto_Lote(const QString &Serie, qint64 Lote) const;
    void Excluir_Lote_Gerado(const QString &Serie, qint64 Lote);
    static void Enviar_e_Mostrar_Recusa(QString (*Enviar)(const QString &), const QDomDocument &Comando);
};
