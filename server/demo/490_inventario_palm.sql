-- Collector inventory: the handhelds captured three records for inventory 2 (in progress,
-- 370_inventario.sql), two coils of "Bobina Laminada a Frio" (group 1, type 11) and a third
-- whose lot code was keyed with a letter O for a zero, which the interpretation ignores.
INSERT INTO CE_Inventario_Captura (ID_Inventario, ID_Empresa, Sequencia, Registro, Interpretado)
VALUES (2, 1, 1, 'A003708;11,200', 'N'), (2, 1, 2, 'A003709;11,350', 'N'), (2, 1, 3, 'A0O3712;12,100', 'N');
