#pragma once
// "Retorno Beneficiamento": the company's own exit invoices that sent the material a processing
// receipt brings back, each with the value of the goods returned. The series of a typed invoice
// is looked up among the invoices to the receipt's supplier on the processing exits (901, 905);
// the confirm applies the rows only when every one is found.
//
// Opened by name: the inputs (ID_Recebimento, Permite_Alteracao) are properties read when it is
// shown.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCO_Recebimento_Retorno : public QDialog {
public:
    explicit TfrmCO_Recebimento_Retorno(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Recebimento = 0;          // in
    bool Permite_Alteracao = false;  // in: the receipt is being edited
    QString Sentenca_SQL;
    QString Mensagem_NF_Nao_Encontrada;

    vx::ClientDataSet cdsCO_Recebimento_Retorno{QStringLiteral("cdsCO_Recebimento_Retorno")};
    vx::DataSource dsCO_Recebimento_Retorno;
    vx::DBGrid *dbgRetorno = nullptr;
    QPushButton *btnAlterar_Item = nullptr;
    QPushButton *btnConfirmar_Item = nullptr;
    QPushButton *btnCancelar_Item = nullptr;
    QPushButton *btnExcluir = nullptr;

    void showEvent(QShowEvent *event) override;
    void btnAlterar_ItemClick();
    void btnConfirmar_ItemClick();
    void btnCancelar_ItemClick();
    void btnExcluirClick();
    // The series of the typed invoice, 0 when none qualifies.
    int Buscar_Serie(const vx::Field &nota);

private:
    void Editar(bool editando);
    void ID_Nota_FiscalChange(vx::Field &f);
    QString Linha_Mensagem(bool primeira, int serie, const QString &nota) const;
    int Terceiro_ = 0;
    bool Confirmando_ = false;
    bool Mostrado_ = false;
};
