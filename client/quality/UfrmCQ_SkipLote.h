#pragma once
// "Cadastro de Skip-Lote": per product type and supplier of the current company, the current
// inspection frequency (2, 4, 8, 16 or 32) and the counters of lots passed and inspected at it.
// Only rows whose supplier exists are listed; the supplier is picked with the third-party
// search and shown by its trade name.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCQ_SkipLote : public TfrmPadraoCadastro {
public:
    explicit TfrmCQ_SkipLote(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCQ_SkipLote{QStringLiteral("cdsCQ_SkipLote")};
    vx::ClientDataSet cdsTipo_Produto{QStringLiteral("cdsTipo_Produto")};

    vx::DBLookupComboBox *dblkpID_Tipo_Produto = nullptr;
    vx::DBEdit *dbedtID_Terceiro = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr;
    QLineEdit *edtNome_Fantasia = nullptr;
    vx::DBComboBox *dbcbFrequencia_Atual = nullptr;
    vx::DBComboBox *dbcbSkipLote_Ativo = nullptr;

    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnProcura_TerceiroClick();

private:
    void Mostrar_Terceiro();
};
