/*
 * Sets up the lot edit box and runs the third-party search, which is opened by window name and
 * exchanges its input and answer through properties.
 */
#include "client/quality/Procuras_Qualidade.h"

#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QVariantList>

void Preparar_Caixa_Lote(QLineEdit *Caixa)
{
    Caixa->setMaxLength(7);
    Caixa->setFixedWidth(Caixa->fontMetrics().horizontalAdvance(QStringLiteral("XXXXXXXX")) + 12);
    QObject::connect(Caixa, &QLineEdit::textEdited, Caixa, [Caixa](const QString &texto) {
        const int cursor = Caixa->cursorPosition();
        // setText sends the cursor to the end, so its position is saved and restored for typing in
        // the middle. It does not emit textEdited, so this handler does not call itself.
        Caixa->setText(texto.toUpper());
        Caixa->setCursorPosition(cursor);
    });
}

bool Procurar_Terceiro(QWidget *Dono, int Tipo_Padrao, const QList<int> &Tipos, qint64 &ID_Terceiro, QString &Razao_Social,
                       bool Obrigatorio_Filtro_Por_CNPJ)
{
    bool respondeu = false;
    ID_Terceiro = 0;
    Razao_Social.clear();
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), Dono,
        [&](QWidget &w) {
            QVariantList tipos;
            for (int t : Tipos)
                tipos << t;
            w.setProperty("ID_Tipo_Terceiro_Padrao", Tipo_Padrao);
            w.setProperty("Vetor_ID_Tipo_Terceiro", tipos);
            w.setProperty("Obrigatorio_Filtro_Por_CNPJ", Obrigatorio_Filtro_Por_CNPJ);
        },
        [&](QWidget &w) {
            respondeu = true;
            ID_Terceiro = w.property("ID_Terceiro_Selecionado").toLongLong();
            Razao_Social = w.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // An answer without a choice still returns true, so callers must test ID_Terceiro as well as
    // the result.
    if (ID_Terceiro <= 0) {
        ID_Terceiro = 0;
        Razao_Social.clear();
    }
    return respondeu;
}
