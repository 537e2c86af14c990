#pragma once
// The filter dialog of the base data-entry window: up to two conditions on the fields of the
// window's main dataset, added to the window's base select; the result goes into the
// window's Sentenca_SQL_Atual, which the window reopens its dataset with.

#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TfrmPadraoCadastro;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
class Field;
} // namespace vx

class TfrmFiltrar : public QDialog {
public:
    explicit TfrmFiltrar(QWidget *owner = nullptr);

    // Set by the opener.
    TfrmPadraoCadastro *Formulario_Anterior = nullptr;
    QString Sentenca_SQL_Padrao;
    vx::DataSource dsFiltrar; // bound by the opener to its main dataset

    // Kind tags of Retornar_Tipo_Campo.
    static const QString Campo_ComboBox;
    static const QString Campo_Data;
    static const QString Campo_Numerico;
    static const QString Campo_Texto;

    // The select base with condition1 added (before its top-level GROUP BY, HAVING or ORDER
    // BY; after " And " when it has a top-level WHERE, else after " Where ") and, when both
    // are given, the connector ("And"/"Or") and condition2. An empty condition1 gives base.
    static QString Montar_Sentenca_SQL(const QString &base, const QString &condicao1,
                                       const QString &conector, const QString &condicao2);

    QLabel *lblFiltrar_por = nullptr;
    QComboBox *cbFiltro1 = nullptr;
    QLabel *lblEntre1 = nullptr;
    vx::DBDateEdit *DEDataInicial1 = nullptr;
    QLabel *lblE1 = nullptr;
    vx::DBDateEdit *DEDataFinal1 = nullptr;
    QLineEdit *edtTexto1 = nullptr;
    QCheckBox *chkEm_Branco1 = nullptr;
    vx::DBLookupComboBox *rxcbFiltro1 = nullptr;
    vx::DBCalcEdit *rxcalcFiltro1 = nullptr;
    QComboBox *cbAnd_Or = nullptr;
    QComboBox *cbFiltro2 = nullptr;
    QLabel *lblEntre2 = nullptr;
    vx::DBDateEdit *DEDataInicial2 = nullptr;
    QLabel *lblE2 = nullptr;
    vx::DBDateEdit *DEDataFinal2 = nullptr;
    QLineEdit *edtTexto2 = nullptr;
    QCheckBox *chkEm_Branco2 = nullptr;
    vx::DBLookupComboBox *rxcbFiltro2 = nullptr;
    vx::DBCalcEdit *rxcalcFiltro2 = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QListWidget *lboxNumero_do_Campo = nullptr; // hidden: field position of each entry

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The editors of one condition row.
    struct Linha {
        QComboBox *campo;
        QLabel *entre;
        vx::DBDateEdit *inicial;
        QLabel *e;
        vx::DBDateEdit *final_;
        QLineEdit *texto;
        QCheckBox *emBranco;
        vx::DBLookupComboBox *combo;
        vx::DBCalcEdit *numero;
    };

    void FormShow();
    void Escolher_Campo(const Linha &linha);
    void btnFiltrarClick();
    QString Retornar_Tipo_Campo(int posicao, vx::DBLookupComboBox *combo, bool copiar);
    vx::Field *Campo(int posicao) const;
    QString Condicao(const Linha &linha);

    Linha linha1_{};
    Linha linha2_{};
};
