#pragma once
// "Procura de Recebimento de Ordem de Produção": criteria on production order receipts turned
// by "Filtrar" into the select the receipt window lists (sSQL_Filtro: the current company's
// receipts, distinct, without ordering). Closed otherwise, sSQL_Filtro stays empty. Through
// the registry sSQL_Filtro is left as a property of that name at closing.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_PR_Ordem_Producao_Receb : public QDialog {
public:
    explicit TfrmProcura_PR_Ordem_Producao_Receb(QWidget *owner = nullptr);

    // ---- State ----
    QString sSQL_Filtro; // out: empty unless "Filtrar" built it
    qint64 ID_Lote = 0, ID_Lote_Gerado = 0;
    QString Serie_Lote, Serie_Lote_Gerado;

    vx::ClientDataSet cdsStatus_OP_Receb{QStringLiteral("cdsStatus_OP_Receb")};
    vx::ClientDataSet cdsTipo_Processo{QStringLiteral("cdsTipo_Processo")};
    vx::ClientDataSet cdsRecurso{QStringLiteral("cdsRecurso")};

    // ---- Controls ----
    QLineEdit *edtNumero_OP = nullptr, *edtLote = nullptr, *edtDesc_Lote_pai = nullptr, *edtLote_Gerado = nullptr,
              *edtMaterial = nullptr;
    vx::DBLookupComboBox *dblkpStatus_OP_Receb = nullptr, *dblkpTipo_Processo = nullptr, *dblkpRecurso = nullptr;
    vx::DBDateEdit *edtInicial_Inclusao = nullptr, *edtFinal_Inclusao = nullptr;
    QPushButton *btnFiltrar = nullptr;

    // ---- Handlers ----
    void edtLoteExit();
    void edtLote_GeradoExit();
    void btnFiltrarClick();

    void done(int result) override;
};
