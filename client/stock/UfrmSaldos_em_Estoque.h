#pragma once
// "Consulta de Saldos em Estoque": the current stock balances of the company as a tree of
// warehouse, owner of the material, product, lot and piece length, each line with its balance
// and reserved quantity; the stock query of the main menu and the lot picker of the system.
//
// Openers create it with an owner, set the inputs, show it modally, read the outputs and
// free it. Openers in another area (the menu, the registry) set the inputs as Qt properties
// of the same names, read when it is shown, and read the outputs as properties left
// when the window closes (quantities there as decimal texts with a full stop, "1234.567").
// A lot was picked when ID_Empresa is not 0; the other outputs are then the picked lot's.
//
// Every node carries its values (No_Saldo_Estoque): the outputs, the lot actions and the
// ticked lots are read from them, never from the node texts or the fixed-width keys, so a
// lot number above 999999 or a balance wider than its column comes back whole.

#include "client/stock/Saldos_em_Estoque.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
namespace vx {
class XlsxSheet;
}

// The values of one node of the balance tree.
struct No_Saldo_Estoque {
    enum Nivel { Almoxarifado, Terceiro, Produto, Lote, Comprimento };
    Nivel Nivel_No = Almoxarifado;
    int ID_Almoxarifado = 0;
    // Owner of the balance; product, lot and length nodes carry it also when the tree leaves
    // the owner level out (the company's own material).
    qint64 ID_Terceiro = 0;
    qint64 ID_Produto = 0;
    // Lot and length nodes: the lot, its balance and reserved quantity in this warehouse for
    // this owner (as shown, three decimals) and its material quality.
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    vx::Decimal Saldo_Lote, Qtde_Reservada;
    int ID_Qualid_Material = 0;
    // Length nodes: the piece length in millimetres (the text as received, and its value).
    QString Texto_Comprimento;
    vx::Decimal Lote_Comprimento;

    // A lot or a length node.
    bool E_Lote() const { return Nivel_No >= Lote; }
    // Series followed by the number with at least six digits ("A000123", "B1234567").
    QString Codigo_Lote() const;
};

class TfrmSaldos_em_Estoque : public vx::TreePicker {
public:
    explicit TfrmSaldos_em_Estoque(QWidget *owner = nullptr);
    ~TfrmSaldos_em_Estoque() override;

    // ---- Inputs (defaults: False, 0 or empty) ----
    bool Retorno_de_Lote = false;       // picker mode: "Selecionar Lote" is shown
    int Tipo_Processo_Chamado = 0;      // sent as "tipo_de_processo"
    bool Inspecao_de_Lote = false;      // lots in warehouse 6 may be picked
    bool Consulta_de_Materiais_Improdutivos = false;
    bool Filtrar_Todas_Empresas = false; // all companies may be asked; lots of another unit are refused
    bool Produto_Sugerido = false;      // the suggested fields pre-fill the filter dialog
    bool Consulta_Sem_Filtro_de_Produto = false; // first search: the direct request, no dialog
    bool Material_LCG = false;          // the filter dialog in its LCG mode
    int ID_Grupo_Produto_Sugerido = 0, ID_Tipo_Produto_Sugerido = 0;
    double Espessura_Sugerido = 0, Largura_Sugerido = 0, Comprimento_Sugerido = 0, Base_Sugerido = 0,
           Aba_Sugerido = 0, Abinha_Sugerido = 0, Diametro_Sugerido = 0;
    int ID_Qualidade_Material_Sugerido = 0;
    QString Decapado_Sugerido;          // "S" or "N"
    QString Material_Decapado_Sugerido; // of the LCG mode
    int ID_Produto_Selecionado = 0;     // kept for the opener

    // ---- Outputs ----
    int ID_Empresa = 0; // current company when a lot was picked; 0 when nothing was picked
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
    qint64 ID_Produto = 0;
    QString Serie_Lote; // also the lot typed in the last confirmed filter dialog
    qint64 ID_Lote = 0; // likewise
    vx::Decimal Saldo_Lote;
    vx::Decimal Qtde_Reservada;
    int ID_Qualid_Material = 0;
    vx::Decimal Lote_Comprimento; // the piece length when a length node was picked, else 0

    // ---- State ----
    bool Permitir_Impressao_da_Lista_de_Estoque = false; // behaviour 104: prints, exports, ticks
    bool Tela_Ja_Ativada = false;
    QDomDocument XML_Input_Atual;       // the request last sent to build the tree
    QDomDocument XML_Filtro_Temporario; // copy of the last filter request (base of the prints)
    QDomDocument XML_Saldos_em_Estoque; // the last reply
    bool Filtrar_Todas_Empresas_Selecionado = false;
    QStringList Vetor_Lotes_Selecionados; // ticked lots, "A000123"
    QString Lista_de_Lotes_Selecionados;  // the same joined by ","

    // ---- Controls ----
    QToolButton *btnFiltrar = nullptr, *btnMovimento = nullptr, *btnRastreamento = nullptr,
                *btnSelecionar_Lote = nullptr, *btnRastreamento_Qualidade = nullptr,
                *btnPedidos_Com_Reserva = nullptr, *btnReserva_Lote_Representante = nullptr,
                *btnImpressao = nullptr, *btnCadastro_Lotes = nullptr, *btnCertificado_de_Qualidade = nullptr,
                *btnExportar_Lista_Estoque_Excel = nullptr;
    QMenu *pmMenu_Impressao = nullptr;
    QAction *ImprimirListaEstoque1 = nullptr, *ImprimirListaEstoqueSelecionados1 = nullptr,
            *ImprimirEtiqueta1 = nullptr;
    QLabel *lblMateriais_Encontrados = nullptr, *lblFornecedor = nullptr, *lblDP = nullptr,
           *lblQuantidade = nullptr, *lblQuantidade_Reservada = nullptr;
    QTreeWidget *TreeSaldos_em_Estoque = nullptr;

    // ---- Handlers ----
    void FormActivate();
    void FormClose();
    void btnFiltrarClick();
    void btnSelecionar_LoteClick();
    void TreeSaldos_em_EstoqueDblClick();
    // The lot actions (their windows through the registry) and the stock lists.
    void btnMovimentoClick();
    void btnRastreamentoClick();
    void btnRastreamento_QualidadeClick();
    void btnPedidos_Com_ReservaClick();
    void btnReserva_Lote_RepresentanteClick();
    void btnCadastro_LotesClick();
    void btnCertificado_de_QualidadeClick();
    void ImprimirListadeEstoque1Click();
    void ImprimirListadeEstoqueProdutosSelecionados1Click();
    void ImprimirEtiqueta1Click();
    void btnExportar_Lista_Estoque_ExcelClick();

    // ---- For the lot actions and the stock lists ----
    // The filter dialog and, when confirmed, the filtered search under the wait window.
    void Montar_Filtro_de_Saldos();
    // Sends the request; an empty reply keeps the tree as it was. The tree is built as the reply
    // arrives: its first part before this returns, the rest while the window works.
    void Montar_Arvore_de_Saldos(const QString &Pedido);
    // Whether the reply of the last search is still arriving.
    bool Montando_Arvore() const { return montagem_ != nullptr; }
    // Sends the kept request again (XML_Input_Atual) without the wait window; nothing when
    // there is none (after a cancelled filter).
    void Atualizar_Arvore_de_Saldos();
    // The selected node's values; none when no node is selected.
    std::optional<No_Saldo_Estoque> No_Selecionado() const;
    // The values of a node of the tree (nullptr for none).
    const No_Saldo_Estoque *Valores_do_No(const QTreeWidgetItem *node) const;
    // The selected node holds material of a third party of another company (checked only
    // when Filtrar_Todas_Empresas is set).
    bool Lote_Pertence_a_Outra_Unidade() const;
    // Fills Vetor_Lotes_Selecionados and Lista_de_Lotes_Selecionados with the ticked lots in
    // display order.
    void Montar_Lista_de_Lotes_Selecionados();
    // The node keys in display order (the fixed-width keys of the classic hidden list).
    QStringList Chaves() const { return keys(); }
    // The image index of a node (3, 9, 10, 12, 13, 14 or 17).
    static int Icone_do_No(const QTreeWidgetItem *node);

    // ---- The stock lists (UfrmSaldos_em_Estoque_Listas.cpp) ----
    // The lots of the last export, the fields of TrptLista_de_Estoque's table.
    vx::ClientDataSet tblLista_Estoque_Excel{QStringLiteral("tblLista_Estoque_Excel")};
    // Writes the stock list from tblLista_Estoque_Excel into the sheet.
    void Gerar_Planilha_Lista_de_Estoque(vx::XlsxSheet &Planilha);
    static void Negritar_Celula(vx::XlsxSheet &Planilha, const QString &Coluna, int Linha);

    // Window class name for the registry and the menu.
    static QString nomeJanela() { return QStringLiteral("TfrmSaldos_em_Estoque"); }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void done(int result) override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    void FormCreate();
    void Limpar_Retorno_de_Lote();
    void Ler_Propriedades();
    void Limpar_Arvore();
    void Posicionar_Titulos();
    void Enviar_Pedido_Direto();
    void Pesquisar_com_Aguarde();
    void Retomar_Foco();
    std::optional<No_Saldo_Estoque> Lote_da_Acao(const QString &Mensagem_Sem_Lote = {}) const;
    void Abrir_Movimento_do_No();
    void Imprimir_Etiqueta_do_Lote(const No_Saldo_Estoque &No, int ID_Almoxarifado_Etiqueta, const vx::Decimal &Saldo);
    QTreeWidgetItem *Adicionar_No(QTreeWidgetItem *pai, const QString &texto, const QString &chave, int icone,
                                  const No_Saldo_Estoque &valores);

    std::vector<No_Saldo_Estoque> valores_; // by the node's absolute index

    struct Montagem;
    std::unique_ptr<Montagem> montagem_;
    // Builds the next part of the reply, then the next on the event loop until it has ended; a
    // failed reply ends the building and is told.
    void Continuar_Montagem();
    // Builds what a piece of the reply holds (an empty piece: the reply has ended); false once
    // the building has ended.
    bool Ler_Parte_da_Resposta(const QString &Parte);
    QString Texto_Almoxarifado(const Saldo_Almoxarifado &a) const;
    QString Texto_Terceiro(const Saldo_Terceiro &t, const QString &Unidade_Almoxarifado) const;
    void Abrir_Terceiro(Montagem &m, const Saldo_Terceiro &t);
    void Adicionar_Produto(Montagem &m, const Saldo_Produto &p);
    void Remover_Nos_Desde(int Indice);

    // The stock lists.
    bool Lista_de_Estoque_Permitida(const QString &Mensagem_Sem_Permissao) const;
    QString Enviar_Pedido_Lista_de_Estoque(const QDomDocument &Pedido);
    void Imprimir_Lista_de_Estoque(const QString &Resposta);
    const QDomDocument &Pedido_Base_Lista_de_Estoque() const;
};
