#pragma once
// The register of entries or of exits of a period: the book rows of the company, optionally of
// one CFOP, country and state, printed from a starting page by the report form of the type.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmLF_Registro_Entrada_Saida : public QDialog {
public:
    explicit TfrmLF_Registro_Entrada_Saida(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};

    QComboBox *cbTipo_de_Documento = nullptr; // "Entrada" / "Saída"
    vx::DBDateEdit *edtData_para_Impressao_Inicial = nullptr, *edtData_para_Impressao_Final = nullptr;
    QLineEdit *edtPagina_Inicial_para_Impressao = nullptr;
    QLineEdit *edtCFOP = nullptr;
    vx::DBLookupComboBox *RxDBLComboPG_Pais = nullptr, *RxDBLComboPG_Estado = nullptr;
    QPushButton *btnImprimir = nullptr;

    void RxDBLComboPG_PaisChange();
    void edtPagina_Inicial_para_ImpressaoExit();
    void btnImprimirClick();
    // The register select of the fields; Estendido adds the duplicates under their second number.
    QString Sentenca_Registro(bool Estendido) const;
};
