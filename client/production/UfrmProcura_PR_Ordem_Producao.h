#pragma once
// "Procura de Ordens de Produção / Beneficiamento": criteria on orders, processes, cutting
// plans and destinations, turned by "Filtrar" into a complete select of the current company's
// production orders (Sentenca_SQL, without ordering: the caller appends its own). Closed
// without filtering, Sentenca_SQL stays empty. Through the registry Sentenca_SQL is left as a
// property of that name at closing.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_PR_Ordem_Producao : public QDialog {
public:
    explicit TfrmProcura_PR_Ordem_Producao(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString Sentenca_SQL;     // out: empty unless "Filtrar" built it
    int ID_Produto_Gerado = 0; // the generated product chosen
    QString Serie_Lote_Inicial, Serie_Lote_Pai, Serie_Lote_Gerado;
    qint64 ID_Lote_Inicial = 0, ID_Lote_Pai = 0, ID_Lote_Gerado = 0;

    vx::ClientDataSet cdsPR_Status_Ordem_Producao{QStringLiteral("cdsPR_Status_Ordem_Producao")};
    vx::ClientDataSet cdsPR_Tipo_Processo{QStringLiteral("cdsPR_Tipo_Processo")};
    vx::ClientDataSet cdsPR_Status_Processo{QStringLiteral("cdsPR_Status_Processo")};
    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};
    vx::ClientDataSet cdsPR_Tipo_Destino{QStringLiteral("cdsPR_Tipo_Destino")};

    // ---- Controls ----
    QLineEdit *edtLote = nullptr, *edtNumero_OP = nullptr, *edtPedido_Compra = nullptr, *edtLote_Pai = nullptr,
              *edtDescr_Produto = nullptr, *edtPlano_de_Corte = nullptr, *edtPedido_Venda = nullptr, *edtLote_Gerado = nullptr;
    vx::DBLookupComboBox *dblkpPR_Status_Ordem_Producao = nullptr, *dblkpTipo_Processo = nullptr, *dblkpPR_Status_Processo = nullptr,
                         *dblkpRecurso_Processo = nullptr, *dblkpTipo_Destino = nullptr;
    QToolButton *btnProcura_Produto = nullptr;
    vx::DBDateEdit *edtData_Finalizacao_Inicial = nullptr, *edtData_Finalizacao_Final = nullptr, *edtData_Inicial = nullptr,
                   *edtData_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;

    // ---- Handlers ----
    void edtLoteExit();
    void edtLote_PaiExit();
    void edtLote_GeradoExit();
    void dblkpTipo_DestinoChange();
    void btnProcura_ProdutoClick();
    void btnFiltrarClick();

    void done(int result) override;

private:
    QWidget *lblPedido_Venda = nullptr;
};
