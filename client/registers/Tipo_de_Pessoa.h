#pragma once
// The document of a third party or representative follows its person type: "F" (a person)
// is a CPF, anything else a CNPJ. The registers and the searches take the caption and the
// edit mask of the document from here.
//
//   const Documento_Pessoa doc = Documento_do_Tipo_de_Pessoa(tipo);   // {"CPF", "999.999.999-99;0;_"}
//   dbedtCNPJ_CPF->setEditMask(doc.Mascara);
//
// The searches' document edits are plain line edits: Aplicar_Documento sets their caption and
// mask, Digitos_Documento reads the digits typed (the mask only shapes the typing).

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
namespace vx {
class FormBuilder;
}

struct Documento_Pessoa {
    QString Rotulo;  // "CPF" / "CNPJ"
    QString Mascara; // "999.999.999-99;0;_" / "99.999.999/9999-99;0;_"
};

Documento_Pessoa Documento_do_Tipo_de_Pessoa(const QString &Tipo_de_Pessoa);

// The person type chosen in a "Física" / "Jurídica" combo: "F" or "J".
QString Tipo_de_Pessoa_Escolhido(const QComboBox *Combo);

// Captions Rotulo and masks Edit for the person type; the edit is emptied.
void Aplicar_Documento(const QString &Tipo_de_Pessoa, QLabel *Rotulo, QLineEdit *Edit);

// A searches' "Pessoa" combo ("Física" / "Jurídica", "Jurídica" chosen) and its document edit
// with its caption label, added to Linha; the caption and mask follow Jurídica until the
// caller's handler changes them.
struct Linha_Documento {
    QComboBox *cboTipo_de_Pessoa = nullptr;
    QLineEdit *edtCNPJ_CPF = nullptr;
    QLabel *lblCNPJ_CPF = nullptr;
};
Linha_Documento Adicionar_Linha_Documento(vx::FormBuilder &Linha);

// The digits typed in a document edit ("" when none).
QString Digitos_Documento(const QLineEdit *Edit);
