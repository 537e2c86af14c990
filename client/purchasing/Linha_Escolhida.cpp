/*
 * A chosen row travels between two windows as properties on the picker's window. The picker writes
 * them with Deixar_Linha_Escolhida; the opener copies the ones it names into a map while the
 * window still exists, then takes values out of that map with the two typed readers.
 */
#include "client/purchasing/Linha_Escolhida.h"

#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>

#include <QVariant>

void Deixar_Linha_Escolhida(QObject &janela, const vx::ClientDataSet &dataSet)
{
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        const vx::Field *f = dataSet.field(i);
        const QByteArray nome = f->fieldName().toLatin1();
        // Setting an invalid QVariant removes a dynamic property, so a null column also clears
        // what an earlier row left under that name.
        if (f->isNull())
            janela.setProperty(nome.constData(), QVariant());
        else if (f->dataType() == vx::FieldType::BCD)
            janela.setProperty(nome.constData(), f->asDecimal().toString(f->scale()));
        else if (f->dataType() == vx::FieldType::Integer)
            janela.setProperty(nome.constData(), int(f->asInteger()));
        else
            janela.setProperty(nome.constData(), f->asString());
    }
}

QVariantMap Ler_Linha_Escolhida(const QObject &janela, std::initializer_list<const char *> nomes)
{
    QVariantMap m;
    // Names must match the column names exactly, case included; an unknown one is still inserted,
    // with an invalid value.
    for (const char *n : nomes)
        m.insert(QString::fromLatin1(n), janela.property(n));
    return m;
}

int Inteiro_Escolhido(const QVariantMap &linha, const char *nome)
{
    // A null or absent column also reads as 0.
    return linha.value(QString::fromLatin1(nome)).toInt();
}

void Copiar_Decimal_Escolhido(vx::Field *Destino, const QVariantMap &linha, const char *nome)
{
    const QVariant v = linha.value(QString::fromLatin1(nome));
    if (!v.isValid() || v.isNull())
        Destino->clear();
    else
        Destino->setAsDecimal(vx::decimalFromProperty(v));
}

QVariantMap Escolher_Contrato_Recebimento(QWidget *Dono, int Terceiro, const QString &Razao_Social, bool Servico, int Produto,
                                          std::initializer_list<const char *> nomes)
{
    bool escolhido = false;
    QVariantMap linha;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCO_Procura_Contrato_Recebimento"), Dono,
        [&](QWidget &w) {
            w.setProperty("Terceiro", Terceiro);
            w.setProperty("Procura_de_Servico", Servico);
            if (!Servico)
                w.setProperty("ID_Produto", Produto);
            if (auto *rotulo = w.findChild<QLabel *>(QStringLiteral("lbFornecedor")))
                rotulo->setText(Razao_Social);
        },
        [&](QWidget &w) {
            escolhido = w.property("Contrato_Selecionado").toBool();
            linha = Ler_Linha_Escolhida(w, nomes);
        });
    // The columns are read even when the picker closes without a choice, so the flag decides. A
    // chosen row is never an empty map while nomes has entries, because null columns keep their
    // keys.
    return escolhido ? linha : QVariantMap();
}
