/*
 * Declares a filter dialog whose outcome is a string: the caller reads Sentenca_SQL once the
 * dialog has closed. Part of the criteria sits in widgets and part in plain ID and series fields,
 * which start at 0 or empty. The widgets are pointers that start null, while the two lookup
 * datasets are held by value and live exactly as long as the dialog.
 */
#pragma once
// The certificate filter: the user's criteria become the select with which the certificate
// register reloads its list (empty when the dialog closes without filtering).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_Certificado : public QDialog {
public:
    explicit TfrmProcura_Certificado(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString Sentenca_SQL;                    // out
    qint64 ID_Qualidade_Inicial_Selecionada = 0;
    qint64 ID_Qualidade_Atual_Selecionada = 0;
    qint64 ID_Terceiro_Fornecedor_Usina = 0;

    // Both datasets are destroyed before the QDialog base deletes its child widgets, so a child
    // that lists from them must not read them in its own destructor.
    vx::ClientDataSet cdsCQ_Status_Certificado{QStringLiteral("cdsCQ_Status_Certificado")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};

    // ---- Components ----
    QLineEdit *edtNumero = nullptr;
    vx::DBDateEdit *dtpData_Inicial = nullptr;
    vx::DBDateEdit *dtpData_Final = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Certificado = nullptr;
    QCheckBox *chkSomente_Padrao = nullptr;
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    QLineEdit *edtQualidade_Inicial = nullptr;
    QToolButton *btnQualidade_Inicial = nullptr;
    QLineEdit *edtQualidade_Atual = nullptr;
    QToolButton *btnQualidade_Atual = nullptr;
    QLineEdit *edtCodigo_Material_Cliente = nullptr;
    vx::DBCalcEdit *edtEspessura_De = nullptr, *edtEspessura_Ate = nullptr;
    vx::DBCalcEdit *edtLargura_De = nullptr, *edtLargura_Ate = nullptr;
    vx::DBCalcEdit *edtComprimento_De = nullptr, *edtComprimento_Ate = nullptr;
    QLineEdit *edtSerie_NF = nullptr;
    QLineEdit *edtNumero_NF = nullptr;
    QLineEdit *edtCliente = nullptr;
    QToolButton *btnCliente = nullptr;
    QLineEdit *edtPedido_Venda = nullptr;
    QLineEdit *edtItem = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtNumero_Corrida = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QToolButton *btnFornecedor = nullptr;
    QPushButton *btnFiltrar = nullptr;
    // The hidden boxes: the customer and the lot as understood.
    qint64 ID_Terceiro_Cliente = 0;
    QString Serie_Lote_Filtro;
    qint64 ID_Lote_Filtro = 0;

    // ---- Handlers ----
    void btnFiltrarClick();
    void edtLoteExit();
    void btnClienteClick();
    void btnFornecedorClick();
    void dblkpGrupo_ProdutoChange();
    // One handler takes the flag Inicial, so the initial and the current quality need no separate
    // methods.
    void btnQualidadeClick(bool Inicial);

    // QDialog routes both accept() and reject() through done(), so this override sees every such
    // closing, Esc included.
    void done(int result) override;
};
