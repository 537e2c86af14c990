-- The Inovar-Auto declarations of 11/2026: the head office with three operations, the Sul
-- branch with one, all on demo customers and included by the demo user.
INSERT INTO CT_Inovar_Auto (ID_Empresa, Ano, Mes, ID_Resp_Inclusao, Data_Inclusao) VALUES
  (1, 2026, 11, 1, '2026-12-02 09:30:00'),
  (2, 2026, 11, 1, '2026-12-02 10:15:00');

INSERT INTO CT_Inovar_Auto_Operacao (ID_Empresa, Ano, Mes, Operacao, ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao, ID_Terceiro,
  Valor_Total_Notas_Fiscais, Valor_Parcela_Dedutivel) VALUES
  (1, 2026, 11, 1, 1, '2026-12-02 09:35:00', 1, 184520.40, 36904.08),
  (1, 2026, 11, 2, 1, '2026-12-02 09:41:00', 2, 62310.00, 12462.00),
  (1, 2026, 11, 3, 1, '2026-12-02 09:48:00', 3, 27450.75, 5490.15),
  (2, 2026, 11, 1, 1, '2026-12-02 10:20:00', 1, 41800.00, 8360.00);
